#pragma once

#include "machine/machine.h"

namespace quorvane {

// Seconds since midnight from the host's time of day, to the hundredth.
float ReadClock(Machine& machine);

void Reseed(Machine& machine, double value);

// The next random value in [0, 1).
float NextRandom(Machine& machine);

}  // namespace quorvane
