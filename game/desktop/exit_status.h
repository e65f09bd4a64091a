#pragma once

#include "machine/host_support/run_status.h"

namespace quorvane {

// The desktop program's exit statuses besides the game's own 0: a refused
// command line or script, and the statuses with which a scripted run stops.
inline constexpr int kRefusedStatus = 2;  // a bad command line or script

}  // namespace quorvane
