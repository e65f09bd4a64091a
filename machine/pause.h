#pragma once

#include "machine/machine.h"

namespace quorvane {

// A counted pause: the screen as it stands is shown and nothing else happens
// for about the given time (a headless run does not wait at all).
void Pause(Machine& machine, int microseconds);

}  // namespace quorvane
