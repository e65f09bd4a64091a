#pragma once

namespace quorvane {

// Paces keyboard polls, and so frames of play, at a fixed rate on a clock in
// milliseconds. Each frame falls due one period after the previous one was due,
// not after it began, so a late wake-up is made up by the next wait and the
// rate holds whatever the timer's granularity. After a long stall (a hidden
// page, a long pause) the schedule starts afresh from now instead of running
// the missed frames back to back.
class FramePacer {
 public:
  static constexpr double kFramesPerSecond = 70.086;
  static constexpr int kMostFramesBehind = 4;

  explicit FramePacer(double framesPerSecond = kFramesPerSecond)
      : periodMs_(1000.0 / framesPerSecond) {}

  // How long to wait, from nowMs, until the next frame is due; that frame is
  // then booked.
  double WaitBeforeFrame(double nowMs);

 private:
  double periodMs_;
  double nextDueMs_ = 0;
  bool started_ = false;
};

}  // namespace quorvane
