/*
 * Packs each palette entry into one opaque colour at the same index, so that a pixel's value finds
 * its colour directly.
 */
#include "machine/sdl/display_colours.h"

namespace quorvane {

std::array<std::uint32_t, 256> DisplayColours(const Palette& palette) {
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // For example, (63, 0, 32) becomes 0xFFFF0082.
    colours[i] = 0xFF000000u | std::uint32_t{EightBitComponent(palette[i].red)} << 16 |
                 std::uint32_t{EightBitComponent(palette[i].green)} << 8 |
                 EightBitComponent(palette[i].blue);
  }
  return colours;
}

}  // namespace quorvane
