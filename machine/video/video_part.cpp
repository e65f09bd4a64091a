#include "machine/video/video_part.h"

#include <algorithm>
#include <cmath>

#include "machine/video/video_clock.h"

namespace quorvane {
namespace {

// The first frame that begins at or after the moment; frame k begins at
// k x 1000/70086 s. A moment given in decimals a hair below a frame's start
// is taken as that start.
std::int64_t FirstFrameFrom(double seconds) {
  const double frames = seconds * VideoClock::kRateFrames / VideoClock::kRateSeconds;
  return static_cast<std::int64_t>(std::ceil(frames - 1e-6));
}

}  // namespace

VideoPart VideoPart::OfSeconds(double from, double to) {
  VideoPart part;
  part.first = FirstFrameFrom(std::max(from, 0.0));
  if (to >= 0) part.end = std::max(part.first, FirstFrameFrom(to));
  return part;
}

std::int64_t VideoPart::FramesOf(std::int64_t runFrames) const {
  const std::int64_t last = end < 0 ? runFrames : std::min(end, runFrames);
  return std::max<std::int64_t>(last - first, 0);
}

}  // namespace quorvane
