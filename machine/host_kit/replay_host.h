#pragma once

#include "machine/host.h"
#include "machine/host_kit/script_player.h"

namespace quorvane {

// Plays a script over another host, so that a recorded run can be watched in
// a window: the inner host shows the screen, paces the polls and beeps, while
// the keys and the clock come from the script. Keys typed meanwhile are
// ignored. Once the script has ended and no key waits, the inner host takes
// over its keys and clock, and the player plays on from where the script left.
class ReplayHost : public Host {
 public:
  ReplayHost(Host& inner, ScriptPlayer& player) : inner_(inner), player_(player) {}

  void AttachScreen(const Screen& screen) override;
  void WriteStartupText(std::string_view text) override { inner_.WriteStartupText(text); }
  void EnterGraphicsMode() override { inner_.EnterGraphicsMode(); }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  void KeysDropped(int count) override { inner_.KeysDropped(count); }
  void ReadKeysFor(KeyReader reader) override { inner_.ReadKeysFor(reader); }
  void AwaitKeyboard() override;
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override { inner_.Beep(); }
  void Pause(int microseconds) override { inner_.Pause(microseconds); }
  void RestoreStartupDisplay() override { inner_.RestoreStartupDisplay(); }

 private:
  Host& inner_;
  ScriptPlayer& player_;
  const Screen* screen_ = nullptr;
  bool scriptOver_ = false;
};

}  // namespace quorvane
