#pragma once

#include <ostream>

#include "machine/host_kit/script_player.h"
#include "machine/host.h"

namespace quorvane {

// The host without a window: a script gives the keys and the clock and takes
// the snapshots. No time passes in a pause or a key wait, and the beep is
// silent. Start-up text goes to its own stream.
class HeadlessHost : public Host {
 public:
  HeadlessHost(ScriptPlayer& player, std::ostream& startupText, std::ostream& diagnostics);

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view text) override;
  void EnterGraphicsMode() override {}
  // Stops the run with its own status once the script has ended and no key waits.
  void PollKeyboard(TypeAhead& typeAhead) override;
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}

 private:
  ScriptPlayer& player_;
  std::ostream& startupText_;
  std::ostream& diagnostics_;
  const Screen* screen_ = nullptr;
};

}  // namespace quorvane
