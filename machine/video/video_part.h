#pragma once

#include <cstdint>

namespace quorvane {

// The part of a run that a video shows: the frames of the run's video from
// `first` up to `end` (not included; none: to the run's end), counted from 0
// as the video clock counts them (machine/video/video_clock.h).
struct VideoPart {
  static constexpr std::int64_t kToTheEnd = -1;

  std::int64_t first = 0;
  std::int64_t end = kToTheEnd;

  // The frames that begin at or after `from` seconds and before `to` (none
  // when it is negative).
  static VideoPart OfSeconds(double from, double to);

  bool Holds(std::int64_t frame) const { return frame >= first && (end < 0 || frame < end); }
  // How many of a run's frames it holds.
  std::int64_t FramesOf(std::int64_t runFrames) const;
};

}  // namespace quorvane
