#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane::testing {

// The host of the tests that drive the machine or the game in the process: a
// script of keyboard polls, each bringing a batch of keys (maybe none), a time
// of day that the test sets, and a record of everything the machine asked of
// it. A key wait once the script has run out fails the test instead of hanging.
class FakeHost : public Host {
 public:
  struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the program waits for a key the script lacks") {}
  };

  // Keys that arrive one per poll.
  void Type(const std::vector<KeyStroke>& keys) {
    for (const KeyStroke& key : keys) batches_.push_back({key});
  }
  // Characters (scan code 0) that arrive one per poll.
  void Type(std::string_view text) {
    for (char c : text) batches_.push_back({KeyStroke{static_cast<std::uint8_t>(c), 0}});
  }
  void Press(KeyStroke key) { batches_.push_back({key}); }
  // Keys that arrive together at one poll.
  void TypeAtOnce(const std::vector<KeyStroke>& keys) { batches_.push_back(keys); }
  // Polls at which nothing arrives.
  void Idle(int polls = 1) { batches_.insert(batches_.end(), polls, {}); }
  // What a stop takes: nothing typed during its pause, then the key that ends its wait.
  void AnswerStop(KeyStroke key) {
    Idle();
    Press(key);
  }
  bool ScriptDone() const { return batches_.empty(); }
  std::size_t PollsLeft() const { return batches_.size(); }

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view text) override { startupText += text; }
  void EnterGraphicsMode() override { ++graphicsEntries; }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override {
    ++polls;
    waitingAtPolls.push_back(keysWaiting);
    events.push_back("poll");
    if (keepScreens) screensAtPolls.push_back(*screen_);
    if (batches_.empty()) return {};
    std::vector<KeyStroke> keys = std::move(batches_.front());
    batches_.pop_front();
    if (keepScreens && !keys.empty()) screensAtKeys.push_back(*screen_);
    return keys;
  }
  void KeysDropped(int count) override { keysDropped += count; }
  void AwaitKeyboard() override {
    ++awaits;
    if (batches_.empty()) {
      ADD_FAILURE() << "a key wait with no keys left in the script";
      throw ScriptExhausted();
    }
  }
  TimeOfDay ReadTimeOfDay() override { return time; }
  void Beep() override {
    ++beeps;
    events.push_back("beep");
  }
  void Pause(int microseconds) override {
    pauses.push_back(microseconds);
    events.push_back("pause " + std::to_string(microseconds));
  }
  void RestoreStartupDisplay() override {
    ++restores;
    events.push_back("restore");
  }

  TimeOfDay time{10, 0, 0, 50};
  std::string startupText;
  std::vector<std::string> events;
  int polls = 0;
  std::vector<bool> waitingAtPolls;  // what the machine said was waiting, at each poll
  int awaits = 0;
  int beeps = 0;
  int keysDropped = 0;
  int restores = 0;
  int graphicsEntries = 0;
  std::vector<int> pauses;
  bool keepScreens = false;            // copy the screen at every poll
  std::vector<Screen> screensAtPolls;  // as shown while the program polled
  std::vector<Screen> screensAtKeys;   // as shown at the polls that brought keys

 private:
  const Screen* screen_ = nullptr;
  std::deque<std::vector<KeyStroke>> batches_;
};

}  // namespace quorvane::testing
