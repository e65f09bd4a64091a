// The bomb: a spiked plum-black mine with fins at its tail, one glowing eye
// under an angry brow and a grin full of fire, facing left at the craft.
#include <cmath>

#include "art/colour_map.h"
#include "art/raster.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

constexpr double kCentreX = 60;
constexpr double kCentreY = 50;
constexpr double kRadiusX = 43;
constexpr double kRadiusY = 40;
constexpr double kPi = 3.14159265358979;

const Ramp kShell = {
    LitSolid(Material::kBombMid, 15), Solid(Material::kBombLight), Solid(Material::kBombLight),
    Solid(Material::kBombLight),      Solid(Material::kBombMid),   Solid(Material::kBombMid),
    Solid(Material::kBombMid),        Solid(Material::kBombDark),  Solid(Material::kBombDark),
    Solid(Material::kBombDark),       Solid(Material::kBombDark),  Solid(Material::kBombDeep),
    Solid(Material::kBombDeep),       Solid(Material::kBombDeep),  Solid(Material::kBombDeep),
    Solid(Material::kBombDeep)};
const Ramp kSteel = {LitSolid(Material::kSpikeDark, 15), Solid(Material::kSpikeLight),
                     Solid(Material::kSpikeLight),       Solid(Material::kSpikeDark),
                     Solid(Material::kSpikeDark),        Solid(Material::kBombDeep)};
const Ramp kFin = {Solid(Material::kSpikeLight), Solid(Material::kSpikeDark),
                   Solid(Material::kSpikeDark), Solid(Material::kBombDeep)};

struct Axis {
  double ax;
  double ay;
};

Axis AxisAt(double angleDegrees) {
  const double angle = angleDegrees * kPi / 180;
  return {std::cos(angle), std::sin(angle)};
}

// A point on the shell's rim at the angle (0 right, counted clockwise on the
// screen), pulled in by the fraction given.
Point OnShell(const Axis& axis, double fraction) {
  return {kCentreX + axis.ax * kRadiusX * fraction, kCentreY + axis.ay * kRadiusY * fraction};
}

// A cone standing out of the shell, lit on the side that faces the upper
// left, with a collar where it meets the shell.
void DrawSpike(Canvas& bomb, double angleDegrees, double length, double halfWidth) {
  const Axis axis = AxisAt(angleDegrees);
  const Point base = OnShell(axis, 0.9);
  const double reach = std::hypot(axis.ax * kRadiusX, axis.ay * kRadiusY) * 0.1 + length;
  const Point tip = {base.x + axis.ax * reach, base.y + axis.ay * reach};
  const double px = -axis.ay;
  const double py = axis.ax;
  const double litSide = (px * -0.7 + py * -0.7) >= 0 ? 1 : -1;
  const Coverage cone = InsidePolygon({{base.x + px * halfWidth, base.y + py * halfWidth},
                                       tip,
                                       {base.x - px * halfWidth, base.y - py * halfWidth}});
  for (int y = 0; y < bomb.Height(); ++y) {
    for (int x = 0; x < bomb.Width(); ++x) {
      if (!cone(x, y)) continue;
      const double dx = x + 0.5 - base.x;
      const double dy = y + 0.5 - base.y;
      const double along = (dx * axis.ax + dy * axis.ay) / reach;
      const double across = (dx * px + dy * py) / (halfWidth * (1 - along) + 0.5);
      bomb.Set(x, y, RampAt(kSteel, 0.5 - 0.5 * across * litSide));
    }
  }
}

void DrawCollar(Canvas& bomb, double angleDegrees) {
  const Point at = OnShell(AxisAt(angleDegrees), 0.93);
  ShadeColumns(bomb, InsideEllipse(at.x, at.y, 5, 5), kSteel);
}

void DrawTail(Canvas& bomb) {
  // The shaft, the upper and lower fins swept back from it, the fin that faces
  // the viewer, and the ring that braces the fin tips.
  ShadeColumns(bomb, InsidePolygon({{94, 41}, {124, 44}, {124, 56}, {94, 59}}), kFin);
  ShadeColumns(bomb, InsidePolygon({{100, 42}, {121, 44}, {129, 4}, {120, 3}}), kFin);
  ShadeColumns(bomb, InsidePolygon({{100, 58}, {121, 56}, {129, 96}, {120, 97}}), kFin);
  ShadeColumns(bomb, InsidePolygon({{104, 47}, {129, 47}, {129, 53}, {104, 53}}), kFin);
  for (int y = 3; y <= 97; ++y) {
    bomb.Set(126, y, Solid(Material::kSpikeDark));
    bomb.Set(127, y, Solid(Material::kSpikeLight));
    bomb.Set(128, y, Solid(Material::kSpikeDark));
  }
}

void DrawShell(Canvas& bomb) {
  ShadeBall(bomb, kCentreX, kCentreY, kRadiusX, kRadiusY, kShell);
  // A red rim on the lower right: the glow of the fire inside it.
  const std::uint8_t rim[] = {LitSolid(Material::kBombDeep, 6), LitSolid(Material::kBombDeep, 4),
                              LitSolid(Material::kBombDeep, 2)};
  for (int y = 0; y < bomb.Height(); ++y) {
    for (int x = 0; x < bomb.Width(); ++x) {
      const double nx = (x + 0.5 - kCentreX) / kRadiusX;
      const double ny = (y + 0.5 - kCentreY) / kRadiusY;
      const double r = std::hypot(nx, ny);
      if (r > 1 || (nx + ny) / r < 1.0) continue;
      const int depth = static_cast<int>((1 - r) * kRadiusX);
      if (depth < 3) bomb.Set(x, y, rim[depth]);
    }
  }
}

// A seam down the shell, a meridian to the right of the face, with rivets.
void DrawSeam(Canvas& bomb) {
  for (int y = 0; y < bomb.Height(); ++y) {
    const double ny = (y + 0.5 - kCentreY) / kRadiusY;
    if (std::fabs(ny) > 0.93) continue;
    const int x = static_cast<int>(kCentreX + 0.42 * kRadiusX * std::sqrt(1 - ny * ny));
    bomb.Set(x, y, Solid(Material::kBombEdge));
    bomb.Set(x + 1, y, y % 7 == 3 ? Solid(Material::kSpikeLight) : Solid(Material::kBombDeep));
  }
}

void DrawEye(Canvas& bomb) {
  Fill(bomb, InsideEllipse(36, 43, 14, 11), Solid(Material::kBombEdge));
  const Ramp iris = {Glow(14), Glow(13), Glow(11), Glow(9), Glow(7), Glow(6), Glow(5), Glow(4)};
  for (int y = 30; y < 58; ++y) {
    for (int x = 20; x < 54; ++x) {
      const double dx = (x + 0.5 - 35) / 11;
      const double dy = (y + 0.5 - 44) / 8.5;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d <= 1) bomb.Set(x, y, RampAt(iris, d));
    }
  }
  // The slit pupil and a glint.
  Fill(bomb, InsideEllipse(33.5, 44, 2.2, 7.5), Solid(Material::kBombEdge));
  bomb.Set(28, 39, Glow(kWhite));
  bomb.Set(29, 39, Glow(kWhite));
  bomb.Set(28, 40, Glow(kWhite));
  // The brow: a steel plate slanting down towards the eye's inner side.
  ShadeColumns(bomb, InsidePolygon({{16, 31}, {20, 25}, {58, 32}, {55, 38}}), kSteel);
  Fill(bomb, InsidePolygon({{17, 32}, {55, 38}, {54, 39}, {18, 34}}), Solid(Material::kBombEdge));
}

void DrawGrin(Canvas& bomb) {
  const auto mouth = [](double grow) {
    return [grow](int x, int y) {
      return InsideEllipse(42, 58, 25 + grow, 16 + grow)(x, y) &&
             !InsideEllipse(46, 49, 30 - grow, 17 - grow)(x, y) && x < 65 + grow;
    };
  };
  Fill(bomb, mouth(1.5), Solid(Material::kBombEdge));
  const Ramp fire = {Glow(12), Glow(10), Glow(8), Glow(6), Glow(4)};
  for (int y = 0; y < bomb.Height(); ++y) {
    for (int x = 0; x < bomb.Width(); ++x) {
      if (mouth(0)(x, y)) bomb.Set(x, y, RampAt(fire, (y - 62) / 12.0));
    }
  }
  // Fangs from above and below.
  const std::uint8_t tooth = Solid(Material::kSpikeLight);
  for (int fang = 0; fang < 5; ++fang) {
    const double x = 24 + fang * 8;
    const double top = 62 + std::abs(fang - 1.5) * -1.2;
    Fill(bomb, InsidePolygon({{x, top - 1}, {x + 6, top}, {x + 3, top + 6}}), tooth);
  }
  for (int fang = 0; fang < 4; ++fang) {
    const double x = 29 + fang * 8;
    Fill(bomb, InsidePolygon({{x, 75 - fang * 0.8}, {x + 5, 74 - fang * 0.8}, {x + 2.5, 69}}),
         tooth);
  }
}

}  // namespace

Canvas DrawBomb() {
  Canvas bomb(kBombWidth, kBombHeight);
  DrawTail(bomb);
  for (const double angle : {-90.0, -140.0, 180.0, 140.0, 90.0, -48.0, 48.0}) {
    const bool front = angle == 180.0;
    DrawSpike(bomb, angle, front ? 16 : angle == 90.0 || angle == -90.0 ? 12 : 14, front ? 7 : 6);
  }
  DrawShell(bomb);
  for (const double angle : {-90.0, -140.0, 180.0, 140.0, 90.0, -48.0, 48.0}) {
    DrawCollar(bomb, angle);
  }
  DrawSeam(bomb);
  DrawEye(bomb);
  DrawGrin(bomb);
  Outline(bomb, Solid(Material::kBombEdge));
  return bomb;
}

}  // namespace quorvane::art
