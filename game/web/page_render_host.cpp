#include "game/web/page_render_host.h"

#include "game/web/program_page_calls.h"
#include "machine/program_end.h"

namespace quorvane {

PageRenderHost::PageRenderHost(ScriptPlayer& player, bool counting)
    : player_(player), counting_(counting) {
  if (!counting_) {
    const FrameSize size = painter_.Size();
    frame_.resize(static_cast<std::size_t>(size.width) * size.height);
  }
}

std::vector<KeyStroke> PageRenderHost::PollKeyboard(bool keysWaiting) {
  InputFeed::PollOutcome outcome = player_.Poll(*screen_);
  // The recording ends here: so does the video.
  if (outcome.ended && !keysWaiting && outcome.keys.empty()) throw ProgramEnd{0};
  if (screen_->graphicsMode) Hand(clock_.Poll(), clock_.Ticks());
  return std::move(outcome.keys);
}

void PageRenderHost::Beep() {
  // A beep before the picture would have shown is the terminal's bell.
  if (screen_->graphicsMode) beeps_.Beep(VideoClock::SampleAt(clock_.Ticks(), kSampleRate));
}

void PageRenderHost::Pause(int microseconds) {
  if (screen_->graphicsMode) Hand(clock_.Pause(microseconds), clock_.Ticks());
}

// The sound runs to the end of the last frame, as the desktop's videos do.
void PageRenderHost::Finish() {
  if (!counting_) Hand(0, VideoClock::StartOfFrame(clock_.Frames()));
}

// The stretch just past: its frames show the screen as it stands, and its
// sound runs up to `soundEnd` (in the clock's ticks). The page may take its time to encode
// them; a cancelled render ends the run.
void PageRenderHost::Hand(int frames, std::int64_t soundEnd) {
  if (counting_) return;
  const bool changed = !painted_ || !picture_.Shows(*screen_);
  if (frames > 0 && changed) {
    picture_.Take(*screen_);
    painter_.Paint(picture_, frame_.data());
    painted_ = true;
  }
  sound_.clear();
  beeps_.Take(VideoClock::SampleAt(soundEnd, kSampleRate), sound_);
  const FrameSize size = painter_.Size();
  if (quorvane_page_video_stretch(frame_.data(), size.width, size.height, frames,
                                  frames > 0 && changed ? 1 : 0, sound_.data(),
                                  static_cast<int>(sound_.size())) != 0) {
    throw ProgramEnd{0};
  }
}

}  // namespace quorvane
