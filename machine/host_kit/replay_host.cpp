#include "machine/host_kit/replay_host.h"

namespace quorvane {

void ReplayHost::AttachScreen(const Screen& screen) {
  screen_ = &screen;
  inner_.AttachScreen(screen);
}

std::vector<KeyStroke> ReplayHost::PollKeyboard(bool keysWaiting) {
  // The inner host paces the poll, shows the screen and notices a closed
  // window; while the script plays, what was typed into it is not part of the run.
  std::vector<KeyStroke> typed = inner_.PollKeyboard(keysWaiting);
  if (scriptOver_) return typed;
  InputFeed::PollOutcome outcome = player_.Poll(*screen_);
  if (outcome.ended && !keysWaiting && outcome.keys.empty()) {
    // From this poll on the window's keys count, beginning with this poll's.
    scriptOver_ = true;
    return typed;
  }
  return std::move(outcome.keys);
}

void ReplayHost::AwaitKeyboard() {
  // While the script plays, its next keys come with the next poll.
  if (scriptOver_) inner_.AwaitKeyboard();
}

TimeOfDay ReplayHost::ReadTimeOfDay() {
  return scriptOver_ ? inner_.ReadTimeOfDay() : player_.ReadTimeOfDay(*screen_);
}

}  // namespace quorvane
