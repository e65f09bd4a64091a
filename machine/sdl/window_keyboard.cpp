#include "machine/sdl/window_keyboard.h"

#include "machine/pc_characters.h"
#include "machine/sdl/key_translation.h"

namespace quorvane {

void WindowKeyboard::KeyDown(const SDL_Keysym& key, bool desktopRepeat, Clock::time_point now) {
  // The desktop's repeat may carry text of its own; it is not wanted either.
  textOwner_ = TextOwner::kSwallowed;
  if (desktopRepeat) return;

  // Every new key takes over the repeat, a shift key too (which never repeats
  // anything itself), as on the PC keyboard.
  repeating_ = HeldKey{key.scancode, std::nullopt, now + kRepeatDelay};
  const KeyMeaning meaning = TranslateKeyDown(key.scancode, key.sym, key.mod);
  switch (meaning.kind) {
    case KeyMeaning::Kind::kNone:
      break;
    case KeyMeaning::Kind::kStroke:
      sink_.Stroke(meaning.stroke);
      if (meaning.stroke != kCtrlBreak) repeating_->stroke = meaning.stroke;
      break;
    case KeyMeaning::Kind::kTyped:
      textOwner_ = TextOwner::kTypingKey;
      typingScanCode_ = meaning.stroke.scanCode;
      break;
    case KeyMeaning::Kind::kToggleFullscreen:
      sink_.ToggleFullscreen();
      break;
    case KeyMeaning::Kind::kPrintScreen:
      sink_.PrintScreen();
      break;
    case KeyMeaning::Kind::kToggleCapture:
      sink_.ToggleCapture();
      break;
  }
}

void WindowKeyboard::KeyUp(const SDL_Keysym& key) {
  if (repeating_ && repeating_->key == key.scancode) {
    repeating_.reset();
    textOwner_ = TextOwner::kNobody;
  }
}

void WindowKeyboard::TextInput(std::string_view utf8) {
  if (textOwner_ == TextOwner::kSwallowed) return;
  const std::uint8_t scanCode = textOwner_ == TextOwner::kTypingKey ? typingScanCode_ : 0;
  for (const char code : ToPcCharacters(utf8)) {
    const KeyStroke stroke{static_cast<std::uint8_t>(code), scanCode};
    sink_.Stroke(stroke);
    if (textOwner_ == TextOwner::kTypingKey && repeating_) repeating_->stroke = stroke;
  }
}

void WindowKeyboard::FocusLost() {
  repeating_.reset();
  textOwner_ = TextOwner::kNobody;
}

void WindowKeyboard::Tick(Clock::time_point now) {
  if (!repeating_ || !repeating_->stroke || now < repeating_->nextRepeat) return;
  sink_.Stroke(*repeating_->stroke);
  repeating_->nextRepeat += kRepeatInterval;
  // After a stall the rhythm starts again rather than catching up in a burst.
  if (repeating_->nextRepeat <= now) repeating_->nextRepeat = now + kRepeatInterval;
}

std::optional<WindowKeyboard::Clock::time_point> WindowKeyboard::NextRepeat() const {
  if (!repeating_ || !repeating_->stroke) return std::nullopt;
  return repeating_->nextRepeat;
}

}  // namespace quorvane
