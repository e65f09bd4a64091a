#pragma once

#include <chrono>
#include <cstdint>

namespace quorvane {

// Paces frames of play to a steady rate. Frame n of a run of frames is due at
// the run's start plus n frame periods, worked out from the start each time,
// so the fraction of a period that a whole number of clock ticks cannot hold
// never adds up. A frame that comes more than two periods late (the program
// waited for a key or paused) starts a new run.
class FramePacer {
 public:
  // The display rate of the machine the game was made for.
  static constexpr double kFramesPerSecond = 70.086;

  using Clock = std::chrono::steady_clock;

  // 0 frames per second: unpaced, every frame is due at once.
  explicit FramePacer(double framesPerSecond);

  // When the frame asked for at `now` may begin.
  Clock::time_point NextFrame(Clock::time_point now);

  // The next frame starts a new run, without waiting.
  void Restart() { running_ = false; }

 private:
  Clock::time_point Due(std::int64_t frame) const;

  double nanosecondsPerFrame_;
  bool running_ = false;
  Clock::time_point start_;
  std::int64_t frame_ = 0;
};

}  // namespace quorvane
