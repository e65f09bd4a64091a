#pragma once

#include <ostream>

#include "machine/host.h"
#include "machine/host_support/input_feed.h"

namespace quorvane {

// The host without a window: a written run (a script) gives the keys and the
// clock. No time passes in a pause or a key wait, and the beep is
// silent. Start-up text goes to its own stream.
class HeadlessHost : public Host {
 public:
  HeadlessHost(InputFeed& feed, std::ostream& startupText, std::ostream& diagnostics);

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view text) override;
  void EnterGraphicsMode() override {}
  // Stops the run with its own status once the written run has ended and no key waits.
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  // A script that queues more than the type-ahead holds loses keys, as a fast
  // typist would; the run says so, since it then goes on differently than written.
  void KeysDropped(int count) override;
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}

 private:
  InputFeed& feed_;
  std::ostream& startupText_;
  std::ostream& diagnostics_;
  const Screen* screen_ = nullptr;
};

}  // namespace quorvane
