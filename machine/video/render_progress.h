#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace quorvane {

// How far a render has come.
struct RenderState {
  std::int64_t frames = 0;       // frames written
  std::int64_t totalFrames = 0;  // frames the whole run makes; 0 when not known
  double videoSeconds = 0;       // the time those frames show
  double elapsedSeconds = 0;     // the time the render has taken
};

// The progress line: a bar, the frames done of how many, the video's time and
// the speed as a multiple of real time, such as
// "[##########          ] 2100/4200 frames, 30.0 s, 9.7 x real time".
std::string ProgressLine(const RenderState& state);

// Shows the progress of a render on a terminal, on one line that is written
// over at most five times a second; elsewhere (a file, a pipe) only the
// closing line is written.
class RenderProgress {
 public:
  using Clock = std::chrono::steady_clock;

  RenderProgress(std::ostream& out, bool terminal, std::string path, std::int64_t totalFrames);

  void Update(std::int64_t frames, double videoSeconds);
  // The closing line: what was written, and why the run was cut short when
  // it was (cutShortBy, empty when it was not).
  void Finish(std::int64_t frames, double videoSeconds, const std::string& cutShortBy);

 private:
  RenderState StateAt(std::int64_t frames, double videoSeconds) const;

  std::ostream& out_;
  bool terminal_;
  std::string path_;
  std::int64_t totalFrames_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point nextUpdate_ = start_;
  bool lineShown_ = false;
};

}  // namespace quorvane
