/*
 * Serves the machine's key and clock requests from the input feed, and ends the run by throwing
 * ProgramEnd from a keyboard poll.
 */
#include "machine/headless/headless_host.h"

#include "machine/host_support/run_status.h"
#include "machine/host_support/termination.h"
#include "machine/program_end.h"

namespace quorvane {

HeadlessHost::HeadlessHost(InputFeed& feed, std::ostream& startupText, std::ostream& diagnostics)
    : feed_(feed), startupText_(startupText), diagnostics_(diagnostics) {}

void HeadlessHost::WriteStartupText(std::string_view text) {
  startupText_ << text;
  startupText_.flush();
}

std::vector<KeyStroke> HeadlessHost::PollKeyboard(bool keysWaiting) {
  // Asked to end by a signal, the run ends as the program's own end does.
  if (TerminationRequested()) throw ProgramEnd{0};
  // AttachScreen must have been called by now, since screen_ starts as null.
  InputFeed::PollOutcome outcome = feed_.Poll(*screen_);
  // Keys from this poll or still waiting from earlier ones are used up before the script's end
  // stops the run.
  if (outcome.ended && !keysWaiting && outcome.keys.empty()) {
    diagnostics_ << "script ended while the program waits for a key\n";
    throw ProgramEnd{kScriptEndedStatus};
  }
  // A member is not moved implicitly on return, so std::move avoids copying the keys.
  return std::move(outcome.keys);
}

void HeadlessHost::KeysDropped(int count) {
  diagnostics_ << "type-ahead full: " << count << " key(s) dropped\n";
}

TimeOfDay HeadlessHost::ReadTimeOfDay() {
  return feed_.ReadTimeOfDay(*screen_);
}

}  // namespace quorvane
