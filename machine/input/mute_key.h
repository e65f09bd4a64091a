#pragma once

#include "machine/pc_keyboard.h"

namespace quorvane {

// The key that mutes the beep and sounds it again, in the window and on the
// page: F9 pressed alone, which neither the game nor its line editor uses.
inline constexpr PcKey kMuteKey = PcKey::kF9;

}  // namespace quorvane
