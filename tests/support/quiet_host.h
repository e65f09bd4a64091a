#pragma once

#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane::testing {

// A host with no display and an Enter key always waiting, so that the
// program's stops run through to their end without a person at the keyboard.
class QuietHost final : public Host {
 public:
  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override { ++graphicsEntries; }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override {
    if (keysWaiting) return {};
    return {KeyStroke{13, scan::kEnter}};
  }
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override { return {}; }
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}

  int graphicsEntries = 0;
};

}  // namespace quorvane::testing
