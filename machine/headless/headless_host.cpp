#include "machine/headless/headless_host.h"

#include "machine/host_kit/run_status.h"
#include "machine/program_end.h"

namespace quorvane {

HeadlessHost::HeadlessHost(ScriptPlayer& player, std::ostream& startupText,
                           std::ostream& diagnostics)
    : player_(player), startupText_(startupText), diagnostics_(diagnostics) {}

void HeadlessHost::WriteStartupText(std::string_view text) {
  startupText_ << text;
  startupText_.flush();
}

void HeadlessHost::PollKeyboard(TypeAhead& typeAhead) {
  const ScriptPlayer::PollOutcome outcome = player_.Poll(*screen_, typeAhead);
  for (int key = 0; key < outcome.keysDropped; ++key) Beep();
  // A script that queues more than the type-ahead holds loses keys, as a fast
  // typist would; say so, since the run then goes on differently than written.
  if (outcome.keysDropped > 0) {
    diagnostics_ << "type-ahead full: " << outcome.keysDropped << " key(s) dropped\n";
  }
  if (outcome.scriptOver) {
    diagnostics_ << "script ended while the program waits for a key\n";
    throw ProgramEnd{kScriptEndedStatus};
  }
}

TimeOfDay HeadlessHost::ReadTimeOfDay() {
  return player_.ReadTimeOfDay(*screen_);
}

}  // namespace quorvane
