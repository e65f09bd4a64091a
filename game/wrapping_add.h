#pragma once

#include <cstdint>

namespace quorvane {

// Adds to one of the game's signed 16-bit numbers: the sum is taken in int and
// cut back to 16 bits, so 32767 + 1 gives -32768 as the game's counters expect.
inline void AddWrapping(std::int16_t& number, int amount) {
  number = static_cast<std::int16_t>(number + amount);
}

}  // namespace quorvane
