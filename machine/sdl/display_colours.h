#pragma once

#include <array>
#include <cstdint>

#include "machine/screen.h"

namespace quorvane {

// The palette as 32-bit colours, 0xAARRGGBB with full alpha; each 6-bit
// component spread over the whole byte, as in a snapshot (63 becomes 255).
std::array<std::uint32_t, 256> DisplayColours(const Palette& palette);

}  // namespace quorvane
