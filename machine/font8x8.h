#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// One glyph: eight rows from the top down, bit 7 of each row the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The 8 x 8 PC character set in code page 437 order, all 256 codes.
const std::array<Glyph, 256>& Font8x8();

}  // namespace quorvane
