#pragma once

#include <SDL_keyboard.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "machine/input/host_key.h"
#include "machine/input/key_repeat.h"

namespace quorvane {

// Where the window's keyboard delivers what it makes of the key events.
class KeySink {
 public:
  virtual ~KeySink() = default;
  virtual void Stroke(const HostKey& key) = 0;
  virtual void ToggleFullscreen() = 0;
  virtual void PrintScreen() = 0;
  virtual void ToggleCapture() = 0;
  virtual void ToggleMute() = 0;
};

// Turns the window's key and text events into keys: the PC key stroke each
// types, from the key's place. It repeats the last key pressed while it is
// held, as the PC keyboard does (by default first after half a second, then 30
// times a second), so the desktop's own repeat settings play no part: repeated
// key events from the desktop are ignored. A shift key alone gives its place
// only, and only when `shiftKeys` says the player chose one for play.
class WindowKeyboard {
 public:
  using Clock = KeyRepeat::Clock;

  explicit WindowKeyboard(KeySink& sink, RepeatTiming repeat = {}, bool shiftKeys = false)
      : sink_(sink), repeat_(repeat), shiftKeys_(shiftKeys) {}

  void KeyDown(const SDL_Keysym& key, bool desktopRepeat, Clock::time_point now);
  void KeyUp(const SDL_Keysym& key);
  // Text typed by the last key pressed (or by an input method).
  void TextInput(std::string_view utf8);
  // The window lost the keyboard: every held key counts as released.
  void FocusLost();
  // Delivers the repeats that are due by `now`.
  void Tick(Clock::time_point now);
  // When the next repeat falls due, if a key is repeating.
  std::optional<Clock::time_point> NextRepeat() const;

 private:
  // Who the next text input belongs to.
  enum class TextOwner { kNobody, kTypingKey, kSwallowed };

  KeySink& sink_;
  TextOwner textOwner_ = TextOwner::kNobody;
  std::uint8_t typingScanCode_ = 0;
  KeySource typingPlace_;
  // The key pressed last, by its scan code, with what it gave once known.
  KeyRepeat repeat_;
  bool shiftKeys_;
};

}  // namespace quorvane
