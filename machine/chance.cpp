/*
 * Passes clock and random requests on to the machine's host and generator, so callers need only
 * the Machine.
 */
#include "machine/chance.h"

namespace quorvane {

float ReadClock(Machine& machine) {
  return SecondsSinceMidnight(machine.host.ReadTimeOfDay());
}

void Reseed(Machine& machine, double value) {
  machine.random.Reseed(value);
}

float NextRandom(Machine& machine) {
  return machine.random.NextRandom();
}

}  // namespace quorvane
