#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane::testing {

// A host without a display. Each keyboard poll takes the next entry of a
// queue: a key, or a poll in which no key arrives. The time of day is fixed,
// each pause is only noted, and on request the screen is kept as it stood
// whenever a key was handed over.
class FakeHost : public Host {
 public:
  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  void PollKeyboard(TypeAhead& typeAhead) override {
    if (polls.empty()) return;
    if (polls.front()) {
      typeAhead.Push(*polls.front());
      if (keepScreens) screensAtKeys.push_back(*screen_);
    }
    polls.pop_front();
  }
  void AwaitKeyboard() override {
    if (polls.empty()) throw std::logic_error("the program waits for a key that never comes");
  }
  TimeOfDay ReadTimeOfDay() override { return time; }
  void Beep() override {}
  void Pause(int microseconds) override { pauses.push_back(microseconds); }
  void RestoreStartupDisplay() override {}

  // One poll per character, each bringing that key.
  void Type(std::string_view text) {
    for (char c : text) polls.push_back(KeyStroke{static_cast<std::uint8_t>(c), 0});
  }
  void Press(KeyStroke key) { polls.push_back(key); }
  // Polls in which no key arrives.
  void Idle(int count) { polls.insert(polls.end(), count, std::nullopt); }

  std::deque<std::optional<KeyStroke>> polls;
  TimeOfDay time{10, 0, 0, 50};
  std::vector<int> pauses;
  bool keepScreens = false;
  std::vector<Screen> screensAtKeys;

 private:
  const Screen* screen_ = nullptr;
};

}  // namespace quorvane::testing
