#pragma once

#include <SDL_keyboard.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "machine/key_stroke.h"

namespace quorvane {

// Where the window's keyboard delivers what it makes of the key events.
class KeySink {
 public:
  virtual ~KeySink() = default;
  virtual void Stroke(KeyStroke stroke) = 0;
  virtual void ToggleFullscreen() = 0;
  virtual void PrintScreen() = 0;
  virtual void ToggleCapture() = 0;
};

// Turns the window's key and text events into PC key strokes. It repeats the
// last key pressed while it is held, as the PC keyboard does (first after half
// a second, then 30 times a second), so the desktop's own repeat settings play
// no part: repeated key events from the desktop are ignored.
class WindowKeyboard {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kRepeatDelay = std::chrono::milliseconds(500);
  static constexpr Clock::duration kRepeatInterval = std::chrono::microseconds(33'333);

  explicit WindowKeyboard(KeySink& sink) : sink_(sink) {}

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

  struct HeldKey {
    SDL_Scancode key;
    std::optional<KeyStroke> stroke;  // what the key gave, once known
    Clock::time_point nextRepeat;
  };

  KeySink& sink_;
  TextOwner textOwner_ = TextOwner::kNobody;
  std::uint8_t typingScanCode_ = 0;
  std::optional<HeldKey> repeating_;
};

}  // namespace quorvane
