#include "machine/video/video_clock.h"

namespace quorvane {

int VideoClock::Advance(std::int64_t ticks) {
  const std::int64_t before = FramesBegunBy(ticks_);
  ticks_ += ticks;
  return static_cast<int>(FramesBegunBy(ticks_) - before);
}

std::int64_t VideoClock::SampleAt(std::int64_t ticks, int samplesPerSecond) {
  // A second is 70086 x 10^6 ticks. Whole seconds and the rest are taken
  // apart, so that the products stay far inside 64 bits for runs of days.
  constexpr std::int64_t kTicksPerSecond = kTicksPerMicrosecond * 1'000'000;
  const std::int64_t seconds = ticks / kTicksPerSecond;
  const std::int64_t rest = ticks % kTicksPerSecond;
  return seconds * samplesPerSecond + rest * samplesPerSecond / kTicksPerSecond;
}

double VideoClock::Seconds(std::int64_t ticks) {
  return static_cast<double>(ticks) / (static_cast<double>(kTicksPerMicrosecond) * 1e6);
}

}  // namespace quorvane
