#pragma once

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane {

// A host with no display and a key always waiting, so that the program's
// stops run through to their end without a person at the keyboard.
class QuietHost final : public Host {
 public:
  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  void PollKeyboard(TypeAhead& typeAhead) override {
    if (typeAhead.Empty()) typeAhead.Push({13, scan::kEnter});
  }
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override { return {}; }
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}
};

}  // namespace quorvane
