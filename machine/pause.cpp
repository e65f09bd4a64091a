/*
 * Hands the pause, in microseconds, straight to the machine's host.
 */
#include "machine/pause.h"

namespace quorvane {

void Pause(Machine& machine, int microseconds) {
  machine.host.Pause(microseconds);
}

}  // namespace quorvane
