#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane {

// A scripted host: each keyboard poll delivers the next batch of keys, and
// everything the machine asks of it is recorded. Waiting for a key when the
// script has run out fails the test instead of hanging.
class FakeHost : public Host {
 public:
  struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the program waits for a key the script lacks") {}
  };

  // Keys that arrive one per poll.
  void Type(const std::vector<KeyStroke>& keys) {
    for (const KeyStroke& key : keys) batches_.push_back({key});
  }
  // Keys that arrive together at one poll.
  void TypeAtOnce(const std::vector<KeyStroke>& keys) { batches_.push_back(keys); }
  // A poll at which nothing arrives.
  void TypeNothing() { batches_.push_back({}); }
  // What a stop takes: nothing typed during its pause, then the key that ends its wait.
  void AnswerStop(KeyStroke key) {
    TypeNothing();
    Type({key});
  }
  bool ScriptDone() const { return batches_.empty(); }

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view text) override { startupText += text; }
  void EnterGraphicsMode() override {}
  void PollKeyboard(TypeAhead& typeAhead) override {
    ++polls;
    events.push_back("poll");
    if (keepScreens) screensAtPolls.push_back(*screen_);
    if (batches_.empty()) return;
    for (const KeyStroke& key : batches_.front()) {
      if (!typeAhead.Push(key)) Beep();
    }
    batches_.pop_front();
  }
  void AwaitKeyboard() override {
    ++awaits;
    if (batches_.empty()) {
      ADD_FAILURE() << "a key wait with no keys left in the script";
      throw ScriptExhausted();
    }
  }
  TimeOfDay ReadTimeOfDay() override { return {}; }
  void Beep() override {
    ++beeps;
    events.push_back("beep");
  }
  void Pause(int microseconds) override {
    events.push_back("pause " + std::to_string(microseconds));
  }
  void RestoreStartupDisplay() override {
    ++restores;
    events.push_back("restore");
  }

  std::string startupText;
  std::vector<std::string> events;
  int polls = 0;
  int awaits = 0;
  int beeps = 0;
  int restores = 0;
  bool keepScreens = false;            // copy the screen at every poll
  std::vector<Screen> screensAtPolls;  // as shown while the program polled

 private:
  const Screen* screen_ = nullptr;
  std::deque<std::vector<KeyStroke>> batches_;
};

}  // namespace quorvane
