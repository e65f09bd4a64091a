// One explosion image: a white-hot core throwing out tongues of flame that
// cool from yellow to red towards their tips, with sparks between them. The
// images stay on the screen after a hit and pile up, so the burst is kept
// open: black between the tongues leaves the field readable.
#include <cmath>

#include "art/colour_map.h"
#include "art/noise.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kCentre = 20.0;

struct Tongue {
  double angleDegrees;
  double length;
  double halfWidth;  // at the root
};

constexpr Tongue kTongues[] = {
    {-88, 18.5, 3.2}, {-52, 14, 2.6},  {-20, 19, 3.0},  {14, 13, 2.4},
    {44, 18, 3.2},    {80, 15, 2.6},   {112, 19, 3.0},  {146, 13, 2.6},
    {176, 18.5, 3.2}, {-150, 15, 2.6}, {-118, 12, 2.2},
};

const Ramp kHeat = {Glow(kWhite), Glow(14), Glow(13), Glow(12), Glow(11), Glow(10),
                    Glow(9),      Glow(8),  Glow(7),  Glow(6),  Glow(5),  Glow(4)};

// How deep in the burst a pixel lies, 0 in the core to 1 at a tongue's tip;
// more than 1 outside the burst.
double Depth(double dx, double dy) {
  const double radius = std::hypot(dx, dy);
  double depth = radius / 7.0;  // the core
  for (const Tongue& tongue : kTongues) {
    const double angle = tongue.angleDegrees * kPi / 180;
    const double along = dx * std::cos(angle) + dy * std::sin(angle);
    const double across = std::fabs(-dx * std::sin(angle) + dy * std::cos(angle));
    if (along <= 0 || along >= tongue.length) continue;
    const double width = tongue.halfWidth * (1 - along / tongue.length) + 0.4;
    if (across < width) depth = std::min(depth, along / tongue.length + 0.25 * across / width);
  }
  return depth;
}

}  // namespace

Canvas DrawBang() {
  Canvas bang(kBangWidth, kBangHeight);
  for (int y = 0; y < kBangHeight; ++y) {
    for (int x = 0; x < kBangWidth; ++x) {
      const double depth = Depth(x + 0.5 - kCentre, y + 0.5 - kCentre);
      if (depth < 1) {
        // A little flicker in the flames, none in the core.
        const double flicker = (PixelNoise(x, y, 7) - 0.5) * 0.18 * std::min(1.0, depth * 3);
        bang.Set(x, y, RampAt(kHeat, depth + flicker));
      } else if (PixelNoise(x, y, 11) > 0.955 && std::hypot(x - kCentre, y - kCentre) < 19) {
        bang.Set(x, y, Glow(PixelNoise(x, y, 13) > 0.5 ? 11 : 7));
      }
    }
  }
  return bang;
}

}  // namespace quorvane::art
