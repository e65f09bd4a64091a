/*
 * Gives each frame its due time, counted from the start of its run.
 */
#include "machine/host_support/frame_pacer.h"

#include <cmath>

namespace quorvane {

FramePacer::FramePacer(double framesPerSecond)
    : nanosecondsPerFrame_(framesPerSecond > 0 ? 1e9 / framesPerSecond : 0) {}

FramePacer::Clock::time_point FramePacer::Due(std::int64_t frame) const {
  const auto offset = std::llround(static_cast<double>(frame) * nanosecondsPerFrame_);
  return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(offset));
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
  if (nanosecondsPerFrame_ == 0) return now;
  if (running_) {
    const Clock::time_point due = Due(frame_ + 1);
    // After frame 10, frame 11 keeps its place until frame 13 is due; its due time may then be
    // past, which lets play catch up.
    if (now <= Due(frame_ + 3)) {
      ++frame_;
      return due;
    }
  }
  running_ = true;
  start_ = now;
  frame_ = 0;
  return now;
}

}  // namespace quorvane
