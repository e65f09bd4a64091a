// The player's craft: a blued-steel fighter facing right, with a nose gun and
// a gun pod slung under the fuselage, its engine burning at the tail.
#include "art/colour_map.h"
#include "art/raster.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

const Ramp kHull = {Solid(Material::kHullShine), Solid(Material::kHullLight),
                    Solid(Material::kHullLight), Solid(Material::kHullMid),
                    Solid(Material::kHullMid),   Solid(Material::kHullMid),
                    Solid(Material::kHullDark),  Solid(Material::kHullDark)};
const Ramp kFin = {Solid(Material::kHullLight), Solid(Material::kHullMid),
                   Solid(Material::kHullMid), Solid(Material::kHullDark)};
const Ramp kGlass = {Glow(kWhite), Solid(Material::kCanopyLight), Solid(Material::kCanopyLight),
                     Solid(Material::kCanopyDark), Solid(Material::kCanopyDark)};
const Ramp kBarrel = {Solid(Material::kHullShine), Solid(Material::kHullMid),
                      Solid(Material::kHullDark)};
const Ramp kFlame = {Glow(kWhite), Glow(14), Glow(12), Glow(10), Glow(8), Glow(6)};

void DrawGun(Canvas& craft, int row, int breechX) {
  const double muzzle = kMuzzleColumn + 2;
  ShadeColumns(craft,
               InsidePolygon({{double(breechX), row - 1.5},
                              {muzzle, row - 1.5},
                              {muzzle, row + 1.5},
                              {double(breechX), row + 1.5}}),
               kBarrel);
  // A muzzle brake, slightly wider than the barrel, two pixels behind its end.
  for (int y = row - 2; y <= row + 2; ++y) {
    craft.Set(kMuzzleColumn - 1, y, Solid(Material::kHullLight));
    craft.Set(kMuzzleColumn, y, Solid(Material::kHullDark));
  }
}

void DrawEngine(Canvas& craft) {
  ShadeColumns(craft, InsidePolygon({{8, 30}, {14, 29}, {14, 42}, {8, 41}}), kBarrel);
  craft.Set(11, 30, Solid(Material::kHullEdge));
  DrawSegment(craft, 11, 31, 11, 40, Solid(Material::kHullEdge));
  // The flame, hottest at the nozzle.
  for (int y = 29; y <= 42; ++y) {
    for (int x = 0; x <= 8; ++x) {
      const double across = (y + 0.5 - 35.5) / (3.2 + x * 0.45);
      const double along = (8.5 - x) / 9.0;
      const double heat = along * 0.7 + across * across * 0.9;
      if (heat < 1) craft.Set(x, y, RampAt(kFlame, heat));
    }
  }
}

void DrawMarkings(Canvas& craft) {
  const std::uint8_t livery = Solid(Material::kLivery);
  Fill(craft, InsidePolygon({{20, 36}, {72, 35}, {84, 37}, {72, 38.2}, {20, 39}}), livery);
  // A band across the tail fin, parallel to its root.
  Fill(craft, InsidePolygon({{16.8, 14}, {31.5, 14}, {34.3, 18}, {15.8, 18}}), livery);
  // Panel lines, and a row of vents behind the canopy.
  for (const int x : {31, 67}) {
    DrawSegment(craft, x, x < 50 ? 27 : 28, x, 41, Solid(Material::kHullDark));
  }
  for (int vent = 0; vent < 4; ++vent) {
    DrawSegment(craft, 36 + vent * 3, 29, 38 + vent * 3, 32, Solid(Material::kHullDark));
  }
}

}  // namespace

Canvas DrawCraft() {
  Canvas craft(kCraftWidth, kCraftHeight);

  // Tail fin, swept back, and the ventral fin under the tail.
  ShadeColumns(craft, InsidePolygon({{13, 30}, {18, 7}, {27, 6}, {43, 28}}), kFin);
  ShadeColumns(craft, InsidePolygon({{15, 40}, {33, 40}, {26, 54}, {18, 54}}), kFin);

  ShadeColumns(craft,
               InsidePolygon({{13, 28},
                              {36, 25},
                              {58, 25},
                              {74, 28},
                              {86, 32},
                              {92, 35},
                              {86, 38},
                              {72, 41},
                              {54, 43},
                              {16, 43},
                              {13, 41}}),
               kHull);

  // Canopy bubble on top of the fuselage, with its frame.
  const Coverage canopy = [](int x, int y) { return y < 27 && InsideEllipse(60, 27, 15, 9)(x, y); };
  ShadeColumns(craft, canopy, kGlass);
  DrawSegment(craft, 56, 19, 53, 26, Solid(Material::kHullDark));

  // Pylon and gun pod under the fuselage.
  ShadeColumns(craft, InsidePolygon({{52, 42}, {66, 42}, {70, 46}, {56, 46}}), kFin);
  ShadeColumns(craft, InsidePolygon({{42, 49}, {46, 45}, {82, 45}, {88, 49}, {82, 53}, {46, 53}}),
               kHull);
  DrawSegment(craft, 76, 46, 76, 52, Solid(Material::kHullDark));

  DrawGun(craft, kSecondGunRow, 84);
  DrawGun(craft, kFirstGunRow, 84);
  DrawMarkings(craft);
  DrawEngine(craft);

  Outline(craft, Solid(Material::kHullEdge));
  return craft;
}

}  // namespace quorvane::art
