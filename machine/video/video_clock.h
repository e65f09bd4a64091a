#pragma once

#include <cstdint>

namespace quorvane {

// The time of a run as the window would have taken it, and the video frames
// that time holds. Every keyboard poll takes one frame period of the display
// (70.086 Hz, 1000/70086 s) and every pause its own length; frame n of the
// video begins at n frame periods and shows what was on the screen then.
//
// The time is counted exactly, in ticks of a billionth of a frame period: a
// poll is 10^9 ticks and a microsecond 70086, so a run of polls and pauses
// never drifts from the frames, and the frames of a stretch are the frame
// beginnings that fall inside it.
class VideoClock {
 public:
  static constexpr std::int64_t kTicksPerFrame = 1'000'000'000;
  static constexpr std::int64_t kTicksPerMicrosecond = 70'086;
  // The display's rate as a fraction: 70086 frames every 1000 s.
  static constexpr int kRateFrames = 70'086;
  static constexpr int kRateSeconds = 1'000;

  // One poll: the frames that begin within its period.
  int Poll() { return Advance(kTicksPerFrame); }
  // A pause of the given length (none when it is not positive): the frames
  // that begin within it.
  int Pause(int microseconds) {
    return Advance(microseconds > 0 ? microseconds * kTicksPerMicrosecond : 0);
  }

  std::int64_t Ticks() const { return ticks_; }
  // The frames begun so far: those of every poll and pause up to now.
  std::int64_t Frames() const { return FramesBegunBy(ticks_); }
  // The sample of a sound track of the given rate at which a moment falls:
  // the one that it lies in, counted from 0.
  static std::int64_t SampleAt(std::int64_t ticks, int samplesPerSecond);
  // The moment at which a frame begins.
  static std::int64_t StartOfFrame(std::int64_t frame) { return frame * kTicksPerFrame; }
  // Seconds, for reports.
  static double Seconds(std::int64_t ticks);

 private:
  static std::int64_t FramesBegunBy(std::int64_t ticks) {
    return (ticks + kTicksPerFrame - 1) / kTicksPerFrame;
  }
  int Advance(std::int64_t ticks);

  std::int64_t ticks_ = 0;
};

}  // namespace quorvane
