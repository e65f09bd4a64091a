#pragma once

#include <string>

#include "machine/machine.h"

namespace quorvane {

// The oldest waiting key as its key text, or the empty text at once when none
// waits. Ctrl+Break is taken and never returned.
std::string PollKey(Machine& machine);

// Polls until a key comes and drops it.
void WaitForKey(Machine& machine);

}  // namespace quorvane
