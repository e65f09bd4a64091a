// A shot: a white-hot bolt of plasma in an orange sheath, with a cross of
// glints, centred on the point that hits.
#include <cmath>

#include "art/colour_map.h"
#include "art/shading.h"
#include "art/sprites.h"

namespace quorvane::art {

Canvas DrawBolt() {
  Canvas bolt(kBoltWidth, kBoltHeight);
  const double cx = kBoltCentreX + 0.5;
  const double cy = kBoltCentreY + 0.5;
  const Ramp sheath = {Glow(kWhite), Glow(kWhite), Glow(14), Glow(13), Glow(12), Glow(11),
                       Glow(10),     Glow(9),      Glow(8),  Glow(7),  Glow(5),  Glow(3)};
  for (int y = 0; y < kBoltHeight; ++y) {
    for (int x = 0; x < kBoltWidth; ++x) {
      const double dx = std::fabs(x + 0.5 - cx) / 18.5;
      const double dy = std::fabs(y + 0.5 - cy) / 6.0;
      const double lens = std::pow(dx, 1.3) + dy * dy;
      if (lens < 1) bolt.Set(x, y, RampAt(sheath, lens));
    }
  }
  // The vertical glint, fading away from the centre.
  for (int d = 6; d <= 14; ++d) {
    const std::uint8_t level = Glow(d < 9 ? 12 : d < 12 ? 9 : 5);
    bolt.Set(kBoltCentreX, kBoltCentreY - d, level);
    bolt.Set(kBoltCentreX, kBoltCentreY + d, level);
  }
  return bolt;
}

}  // namespace quorvane::art
