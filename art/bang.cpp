// One explosion image: a ragged burst of fire, white-hot in the middle and
// cooling to embers at the tips of its tongues, with sparks around it.
#include <algorithm>
#include <cmath>

#include "art/colour_map.h"
#include "art/noise.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kCentre = 20.0;

// The reach of the burst's tongues, in pixels, around the circle.
constexpr double kTongues[] = {17, 11, 19, 12, 16, 10, 18.5, 12, 15, 11, 19, 13};
constexpr int kTongueCount = sizeof(kTongues) / sizeof(kTongues[0]);

double ReachAt(double angle) {
  const double at = (angle / (2 * kPi) + 0.5) * kTongueCount;
  const int first = static_cast<int>(std::floor(at)) % kTongueCount;
  const int second = (first + 1) % kTongueCount;
  const double blend = 0.5 - 0.5 * std::cos((at - std::floor(at)) * kPi);
  return kTongues[first] * (1 - blend) + kTongues[second] * blend;
}

}  // namespace

Canvas DrawBang() {
  Canvas bang(kBangWidth, kBangHeight);
  const Ramp heat = {Glow(kWhite), Glow(14), Glow(13), Glow(12), Glow(11), Glow(10),
                     Glow(9),      Glow(8),  Glow(7),  Glow(6),  Glow(5),  Glow(3)};
  for (int y = 0; y < kBangHeight; ++y) {
    for (int x = 0; x < kBangWidth; ++x) {
      const double dx = x + 0.5 - kCentre;
      const double dy = y + 0.5 - kCentre;
      const double reach = ReachAt(std::atan2(dy, dx));
      // Ragged flames outside, a steady white-hot core.
      const double plain = std::hypot(dx, dy) / reach;
      const double depth = plain + (PixelNoise(x, y, 7) - 0.5) * 0.16 * std::min(1.0, plain * 3);
      if (depth < 1) {
        bang.Set(x, y, RampAt(heat, depth));
      } else if (depth < 1.5 && PixelNoise(x, y, 11) > 0.93) {
        bang.Set(x, y, Glow(PixelNoise(x, y, 13) > 0.5 ? 10 : 6));
      }
    }
  }
  return bang;
}

}  // namespace quorvane::art
