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
                       Glow(10),     Glow(9),      Glow(8),  Glow(7),  Glow(6),  Glow(4)};
  // A lens, pointed at both ends, hottest along its middle.
  for (int y = 0; y < kBoltHeight; ++y) {
    for (int x = 0; x < kBoltWidth; ++x) {
      const double dx = std::fabs(x + 0.5 - cx) / 19.5;
      const double dy = std::fabs(y + 0.5 - cy) / 5.5;
      const double lens = dy / (1 - dx) * 0.8 + dx * 0.45;
      if (dx < 1 && lens < 1) bolt.Set(x, y, RampAt(sheath, lens));
    }
  }
  // A short flare across the middle.
  const std::uint8_t flare[] = {Glow(13), Glow(11), Glow(8), Glow(5)};
  for (int d = 0; d < 4; ++d) {
    bolt.Set(kBoltCentreX, kBoltCentreY - 5 - d, flare[d]);
    bolt.Set(kBoltCentreX, kBoltCentreY + 5 + d, flare[d]);
  }
  return bolt;
}

}  // namespace quorvane::art
