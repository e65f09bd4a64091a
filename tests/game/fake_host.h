#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane::testing {

// A host without a display: keys come from a queue, the time of day is fixed
// and each pause is only noted.
class FakeHost : public Host {
 public:
  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  void PollKeyboard(TypeAhead& typeAhead) override {
    while (!keys.empty() && typeAhead.Push(keys.front())) keys.pop_front();
  }
  void AwaitKeyboard() override {
    if (keys.empty()) throw std::logic_error("the program waits for a key that never comes");
  }
  TimeOfDay ReadTimeOfDay() override { return time; }
  void Beep() override {}
  void Pause(int microseconds) override { pauses.push_back(microseconds); }
  void RestoreStartupDisplay() override {}

  // Queues one key per character of the text.
  void Type(std::string_view text) {
    for (char c : text) keys.push_back({static_cast<std::uint8_t>(c), 0});
  }

  std::deque<KeyStroke> keys;
  TimeOfDay time{10, 0, 0, 50};
  std::vector<int> pauses;
};

}  // namespace quorvane::testing
