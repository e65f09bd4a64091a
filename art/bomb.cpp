// The bomb: a spiked plum-black mine with bomb fins at its tail, one glowing
// eye under an angry brow and a grin full of fire, facing left at the craft.
#include <cmath>

#include "art/colour_map.h"
#include "art/raster.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

constexpr double kCentreX = 62;
constexpr double kCentreY = 50;
constexpr double kRadiusX = 44;
constexpr double kRadiusY = 41;
constexpr double kPi = 3.14159265358979;

const Ramp kShell = {Solid(Material::kBombShine), Solid(Material::kBombLight),
                     Solid(Material::kBombMid),   Solid(Material::kBombMid),
                     Solid(Material::kBombDark),  Solid(Material::kBombDark),
                     Solid(Material::kBombDark),  Solid(Material::kBombDeep),
                     Solid(Material::kBombDeep),  Solid(Material::kBombEdge)};
const Ramp kSteel = {Solid(Material::kBombShine),  Solid(Material::kSpikeLight),
                     Solid(Material::kSpikeLight), Solid(Material::kSpikeDark),
                     Solid(Material::kSpikeDark),  Solid(Material::kBombDeep)};

// A cone from the shell outwards at the given angle (0 right, counted
// clockwise on the screen), lit on the side that faces the upper left.
void DrawSpike(Canvas& bomb, double angleDegrees, double length, double halfWidth) {
  const double angle = angleDegrees * kPi / 180;
  const double ax = std::cos(angle);
  const double ay = std::sin(angle);
  const double baseX = kCentreX + ax * kRadiusX * 0.82;
  const double baseY = kCentreY + ay * kRadiusY * 0.82;
  const double reach = std::hypot(ax * kRadiusX, ay * kRadiusY) * 0.18 + length;
  const double tipX = baseX + ax * reach;
  const double tipY = baseY + ay * reach;
  // The side of the axis that faces the light.
  const double px = -ay;
  const double py = ax;
  const double litSide = (px * -0.7 + py * -0.7) >= 0 ? 1 : -1;
  const Coverage cone = InsidePolygon({{baseX + px * halfWidth, baseY + py * halfWidth},
                                       {tipX, tipY},
                                       {baseX - px * halfWidth, baseY - py * halfWidth}});
  for (int y = 0; y < bomb.Height(); ++y) {
    for (int x = 0; x < bomb.Width(); ++x) {
      if (!cone(x, y)) continue;
      const double dx = x + 0.5 - baseX;
      const double dy = y + 0.5 - baseY;
      const double along = (dx * ax + dy * ay) / reach;
      const double across = (dx * px + dy * py) / (halfWidth * (1 - along) + 0.5);
      bomb.Set(x, y, RampAt(kSteel, 0.5 - 0.5 * across * litSide));
    }
  }
}

void DrawTail(Canvas& bomb) {
  // Shaft, the box fin seen from the side, and the struts between them.
  ShadeColumns(bomb, InsidePolygon({{96, 40}, {121, 44}, {121, 56}, {96, 60}}), kSteel);
  ShadeColumns(bomb, InsidePolygon({{108, 9}, {129, 2}, {129, 18}, {112, 40}}), kSteel);
  ShadeColumns(bomb, InsidePolygon({{112, 60}, {129, 82}, {129, 98}, {108, 91}}), kSteel);
  for (int y = 18; y <= 82; ++y) {
    bomb.Set(126, y, Solid(Material::kSpikeDark));
    bomb.Set(127, y, Solid(Material::kSpikeLight));
    bomb.Set(128, y, Solid(Material::kSpikeDark));
  }
}

void DrawEye(Canvas& bomb) {
  Fill(bomb, InsideEllipse(38, 44, 14, 11), Solid(Material::kBombEdge));
  const Ramp iris = {Glow(14), Glow(12), Glow(10), Glow(8), Glow(6), Glow(5), Glow(4)};
  for (int y = 30; y < 58; ++y) {
    for (int x = 22; x < 56; ++x) {
      const double dx = (x + 0.5 - 38) / 11;
      const double dy = (y + 0.5 - 45) / 8.5;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d <= 1) bomb.Set(x, y, RampAt(iris, d));
    }
  }
  // The slit pupil and a glint.
  Fill(bomb, InsideEllipse(36.5, 45, 2.2, 7.5), Solid(Material::kBombEdge));
  bomb.Set(31, 40, Glow(kWhite));
  bomb.Set(32, 40, Glow(kWhite));
  bomb.Set(31, 41, Glow(kWhite));
  // The brow: a steel plate slanting down towards the eye's inner side.
  ShadeColumns(bomb, InsidePolygon({{20, 30}, {24, 26}, {58, 34}, {56, 39}}), kSteel);
}

void DrawGrin(Canvas& bomb) {
  const Coverage mouth = [](int x, int y) {
    return InsideEllipse(44, 58, 26, 18)(x, y) && !InsideEllipse(48, 50, 30, 17)(x, y) && x < 66;
  };
  Fill(bomb, mouth, Solid(Material::kBombEdge));
  const Ramp fire = {Glow(11), Glow(9), Glow(7), Glow(5)};
  for (int y = 0; y < bomb.Height(); ++y) {
    for (int x = 0; x < bomb.Width(); ++x) {
      if (InsideEllipse(44, 58, 24, 16)(x, y) && !InsideEllipse(48, 50, 30, 18.5)(x, y) && x < 64) {
        bomb.Set(x, y, RampAt(fire, (y - 64) / 10.0));
      }
    }
  }
  // Teeth along the top and bottom of the grin.
  for (int tooth = 0; tooth < 5; ++tooth) {
    const double x = 28 + tooth * 8;
    Fill(bomb, InsidePolygon({{x, 62}, {x + 6, 63}, {x + 3, 68}}), Solid(Material::kSpikeLight));
  }
}

}  // namespace

Canvas DrawBomb() {
  Canvas bomb(kBombWidth, kBombHeight);
  DrawTail(bomb);
  for (const double angle : {-90.0, -135.0, 180.0, 135.0, 90.0, -45.0, 45.0}) {
    DrawSpike(bomb, angle, angle == 180.0 ? 14 : 9, 6);
  }
  ShadeBall(bomb, kCentreX, kCentreY, kRadiusX, kRadiusY, kShell);
  DrawEye(bomb);
  DrawGrin(bomb);
  Outline(bomb, Solid(Material::kBombEdge));
  return bomb;
}

}  // namespace quorvane::art
