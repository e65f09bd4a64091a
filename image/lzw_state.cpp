/*
 * Fills the shift tables with powers of two, so ReadCode needs no variable shifts.
 */
#include "image/lzw_state.h"

namespace quorvane {

LzwState::LzwState() {
  for (int i = 0; i <= 7; ++i) RightShiftDivisors[8 - i] = static_cast<std::int16_t>(1 << i);
  for (int i = 0; i <= 11; ++i) LeftShiftMultipliers[i] = std::int32_t{1} << i;
}

}  // namespace quorvane
