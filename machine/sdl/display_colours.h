#pragma once

#include <array>
#include <cstdint>

#include "machine/screen.h"

namespace quorvane {

// A colour register's 6-bit component (0 to 63) as an 8-bit one, spread over
// the whole range: 63 becomes 255.
std::uint8_t ExpandComponent(std::uint8_t component);

// The palette as 32-bit colours, 0xAARRGGBB with full alpha.
std::array<std::uint32_t, 256> DisplayColours(const Palette& palette);

}  // namespace quorvane
