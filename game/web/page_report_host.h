#pragma once

#include <string>

#include "machine/console_state.h"
#include "machine/host.h"

namespace quorvane {

// Stands between the machine and the page's hosts and tells the page what the
// program is doing, so that it can offer the controls that act now and read
// the console out: at every wait for a key, whether the line editor waits
// (the dialogue) or any key will do; whenever it changes, the console's line
// at the cursor (a prompt with the question above it, or the score in play).
class PageReportHost final : public Host {
 public:
  explicit PageReportHost(Host& inner) : inner_(inner) {}

  // The console whose cursor the reports follow, once the machine is built.
  void Follow(const ConsoleState& console) { console_ = &console; }

  void AttachScreen(const Screen& screen) override;
  void WriteStartupText(std::string_view text) override { inner_.WriteStartupText(text); }
  void EnterGraphicsMode() override { inner_.EnterGraphicsMode(); }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  void KeysDropped(int count) override { inner_.KeysDropped(count); }
  void AwaitKeyboard() override;
  TimeOfDay ReadTimeOfDay() override { return inner_.ReadTimeOfDay(); }
  void Beep() override { inner_.Beep(); }
  void Pause(int microseconds) override { inner_.Pause(microseconds); }
  void RestoreStartupDisplay() override { inner_.RestoreStartupDisplay(); }

 private:
  void ReportLine();

  Host& inner_;
  const Screen* screen_ = nullptr;
  const ConsoleState* console_ = nullptr;
  std::string line_;
};

}  // namespace quorvane
