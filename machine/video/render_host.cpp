#include "machine/video/render_host.h"

#include "machine/host_support/run_status.h"
#include "machine/host_support/termination.h"
#include "machine/program_end.h"

namespace quorvane {

RenderHost::RenderHost(ScriptPlayer& player, VideoRecorder* recorder, RenderProgress* progress,
                       std::ostream& diagnostics)
    : player_(player), recorder_(recorder), progress_(progress), diagnostics_(diagnostics) {}

std::vector<KeyStroke> RenderHost::PollKeyboard(bool keysWaiting) {
  if (TerminationRequested()) throw ProgramEnd{0};
  InputFeed::PollOutcome outcome = player_.Poll(*screen_);
  // The recording ends here: so does the video.
  if (outcome.ended && !keysWaiting && outcome.keys.empty()) throw ProgramEnd{0};
  if (screen_->graphicsMode) {
    if (recorder_) {
      Shown(recorder_->Poll(Picture()));
    } else {
      clock_.Poll();
    }
  }
  return std::move(outcome.keys);
}

TimeOfDay RenderHost::ReadTimeOfDay() {
  return player_.ReadTimeOfDay(*screen_);
}

void RenderHost::Beep() {
  // A beep before the window would have opened is the terminal's bell.
  if (recorder_ && screen_->graphicsMode) recorder_->Beep();
}

void RenderHost::Pause(int microseconds) {
  if (TerminationRequested()) throw ProgramEnd{0};
  if (!screen_->graphicsMode) return;
  if (recorder_) {
    Shown(recorder_->Pause(Picture(), microseconds));
  } else {
    clock_.Pause(microseconds);
  }
}

const VideoPicture& RenderHost::Picture() {
  if (!picture_.Shows(*screen_)) picture_.Take(*screen_);
  return picture_;
}

// After the recorder's frames of a poll or pause: its failure ends the run.
void RenderHost::Shown(bool written) {
  if (!written) {
    diagnostics_ << "quorvane: " << recorder_->File().Failure() << "\n";
    throw ProgramEnd{kVideoFailedStatus};
  }
  if (progress_) progress_->Update(Frames(), Seconds());
}

}  // namespace quorvane
