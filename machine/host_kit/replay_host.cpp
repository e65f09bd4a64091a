#include "machine/host_kit/replay_host.h"

namespace quorvane {

void ReplayHost::AttachScreen(const Screen& screen) {
  screen_ = &screen;
  inner_.AttachScreen(screen);
}

void ReplayHost::PollKeyboard(TypeAhead& typeAhead) {
  if (scriptOver_) {
    inner_.PollKeyboard(typeAhead);
    return;
  }
  // The inner host still paces the poll, shows the screen and notices a
  // closed window; what was typed into it is not part of the run.
  TypeAhead typed;
  inner_.PollKeyboard(typed);
  const ScriptPlayer::PollOutcome outcome = player_.Poll(*screen_, typeAhead);
  for (int dropped = outcome.keysDropped; dropped > 0; --dropped) inner_.Beep();
  if (outcome.scriptOver) {
    // From this poll on the window's keys count, beginning with this poll's.
    scriptOver_ = true;
    while (const auto key = typed.Pop()) typeAhead.Push(*key);
  }
}

void ReplayHost::AwaitKeyboard() {
  // While the script plays, its next keys come with the next poll.
  if (scriptOver_) inner_.AwaitKeyboard();
}

TimeOfDay ReplayHost::ReadTimeOfDay() {
  return scriptOver_ ? inner_.ReadTimeOfDay() : player_.ReadTimeOfDay(*screen_);
}

}  // namespace quorvane
