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

void DrawGun(Canvas& craft, int row, int breechX) {
  const int muzzle = kMuzzleColumn + 2;
  ShadeColumns(craft,
               InsidePolygon({{double(breechX), row - 1.5},
                              {double(muzzle), row - 1.5},
                              {double(muzzle), row + 1.5},
                              {double(breechX), row + 1.5}}),
               kBarrel);
  // A muzzle ring, slightly wider than the barrel.
  for (int y = row - 2; y <= row + 2; ++y) {
    craft.Set(muzzle - 2, y, Solid(Material::kHullLight));
    craft.Set(muzzle - 1, y, Solid(Material::kHullMid));
  }
}

}  // namespace

Canvas DrawCraft() {
  Canvas craft(kCraftWidth, kCraftHeight);

  // Tail fin, swept back, and the ventral fin under the tail.
  ShadeColumns(craft, InsidePolygon({{9, 30}, {15, 7}, {24, 6}, {40, 28}}), kFin);
  ShadeColumns(craft, InsidePolygon({{12, 40}, {30, 40}, {22, 54}, {15, 54}}), kFin);

  // Fuselage.
  const Coverage body = InsidePolygon({{8, 28},
                                       {36, 25},
                                       {58, 25},
                                       {74, 28},
                                       {86, 32},
                                       {92, 35},
                                       {86, 38},
                                       {72, 41},
                                       {54, 43},
                                       {14, 43},
                                       {8, 41}});
  ShadeColumns(craft, body, kHull);

  // Canopy bubble on top of the fuselage.
  const Coverage canopy = [](int x, int y) { return y < 27 && InsideEllipse(60, 27, 15, 9)(x, y); };
  ShadeColumns(craft, canopy, kGlass);

  // Pylon and gun pod under the fuselage.
  ShadeColumns(craft, InsidePolygon({{52, 42}, {66, 42}, {70, 46}, {56, 46}}), kFin);
  ShadeColumns(craft, InsidePolygon({{42, 49}, {46, 45}, {82, 45}, {88, 49}, {82, 53}, {46, 53}}),
               kHull);

  DrawGun(craft, kSecondGunRow, 84);
  DrawGun(craft, kFirstGunRow, 84);

  // Engine nozzle and its flame.
  ShadeColumns(craft, InsidePolygon({{3, 30}, {9, 29}, {9, 41}, {3, 40}}), kBarrel);
  Fill(craft, InsideEllipse(2, 35, 3, 4), Glow(12));
  Fill(craft, InsideEllipse(2, 35, 2, 2), Glow(kWhite));

  Outline(craft, Solid(Material::kHullEdge));
  return craft;
}

}  // namespace quorvane::art
