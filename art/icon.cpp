/*
 * Paints back to front, each layer covering the last: two discs whose radii differ by one pixel
 * leave a thin rim, a starry sky fills the middle, and the craft goes on top.
 */
#include "art/icon.h"

#include "art/colour_map.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/sprites.h"

namespace quorvane::art {

Canvas DrawIcon() {
  Canvas icon(kIconSize, kIconSize);
  const double centre = kIconSize / 2.0;
  Fill(icon, InsideEllipse(centre, centre, 62, 62), Solid(Material::kHullMid));
  Fill(icon, InsideEllipse(centre, centre, 61, 61), Solid(Material::kHullDark));
  const Coverage sky = InsideEllipse(centre, centre, 59, 59);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      if (!sky(x, y)) continue;
      const double star = PixelNoise(x, y, 211);
      // Noise above 0.985 gives a white star, 0.965 to 0.985 a dim one. Plain sky is a nonzero
      // solid, because index 0 would read as transparent.
      icon.Set(x, y,
               star > 0.985   ? Glow(kWhite)
               : star > 0.965 ? Solid(Material::kHullMid)
                              : Solid(Material::kHullEdge));
    }
  }
  Overlay(icon, DrawCraft(), 14, 34);
  return icon;
}

}  // namespace quorvane::art
