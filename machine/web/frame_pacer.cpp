/*
 * Turns a running due time into waits; at 50 frames a second, lateness over 80 ms restarts it.
 */
#include "machine/web/frame_pacer.h"

namespace quorvane {

double FramePacer::WaitBeforeFrame(double nowMs) {
  if (!started_ || nowMs - nextDueMs_ > kMostFramesBehind * periodMs_) {
    started_ = true;
    nextDueMs_ = nowMs;
  }
  const double wait = nextDueMs_ > nowMs ? nextDueMs_ - nowMs : 0.0;
  nextDueMs_ += periodMs_;
  return wait;
}

}  // namespace quorvane
