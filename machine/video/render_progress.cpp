/*
 * Turns a render's counts into one line of text and decides when to print it. Update redraws the
 * line in place on a terminal, and Finish replaces it with the closing line. Both build their
 * state through StateAt, which measures elapsed time from the object's construction.
 */
#include "machine/video/render_progress.h"

#include <algorithm>
#include <cstdio>

#include "machine/printable_text.h"

namespace quorvane {
namespace {

constexpr int kBarWidth = 20;
constexpr auto kUpdateSpacing = std::chrono::milliseconds(200);
constexpr const char* kEraseRest = "\033[K";  // the terminal's erase to the end of the line

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string ProgressLine(const RenderState& state) {
  std::string line;
  if (state.totalFrames > 0) {
    // Clamped because more frames than the total would make the count of blanks below negative,
    // and as a size_t enormous.
    const double done = std::clamp(
        static_cast<double>(state.frames) / static_cast<double>(state.totalFrames), 0.0, 1.0);
    // Rounds down, so the bar fills only at the end: 2100 of 4200 gives 10 marks, 4199 of 4200
    // still 19.
    const int filled = static_cast<int>(done * kBarWidth);
    line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " +
           std::to_string(state.frames) + "/" + std::to_string(state.totalFrames) + " frames";
  } else {
    line = std::to_string(state.frames) + " frames";
  }
  line += ", " + Fixed(state.videoSeconds) + " s";
  // Guards the division when no time has been measured yet.
  if (state.elapsedSeconds > 0) {
    line += ", " + Fixed(state.videoSeconds / state.elapsedSeconds) + " x real time";
  }
  return line;
}

RenderProgress::RenderProgress(std::ostream& out, bool terminal, std::string path,
                               std::int64_t totalFrames)
    : out_(out), terminal_(terminal), path_(std::move(path)), totalFrames_(totalFrames) {}

RenderState RenderProgress::StateAt(std::int64_t frames, double videoSeconds) const {
  const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  return {frames, totalFrames_, videoSeconds, elapsed};
}

void RenderProgress::Update(std::int64_t frames, double videoSeconds) {
  if (!terminal_) return;
  const Clock::time_point now = Clock::now();
  // nextUpdate_ begins at the start time, so the first call draws at once. Later ones are spaced
  // from the last drawing, so a long gap brings no burst of redraws.
  if (now < nextUpdate_) return;
  nextUpdate_ = now + kUpdateSpacing;
  // Written over from the start of the line, the rest of the old one erased.
  out_ << "\rquorvane: " << ProgressLine(StateAt(frames, videoSeconds)) << kEraseRest << std::flush;
  lineShown_ = true;
}

void RenderProgress::Finish(std::int64_t frames, double videoSeconds,
                            const std::string& cutShortBy) {
  // Clears a progress line that may be longer than the new text; output without one gets no escape
  // codes.
  if (lineShown_) out_ << "\r" << kEraseRest;
  out_ << "quorvane: ";
  if (!cutShortBy.empty()) out_ << "stopped early (" << cutShortBy << "); ";
  out_ << "wrote " << PrintableText(path_) << ": " << ProgressLine(StateAt(frames, videoSeconds))
       << "\n"
       << std::flush;
}

}  // namespace quorvane
