/*
 * Turns SDL key and text events into strokes for the sink and runs the key repeat. KeyDown
 * translates a key and either delivers it at once or, for a typing key, leaves the delivery to the
 * TextInput that follows. `textOwner_` carries that decision from one to the other. Tick delivers
 * the repeats, so it has to be called regularly, with NextRepeat telling when.
 */
#include "machine/sdl/window_keyboard.h"

#include "machine/pc_characters.h"
#include "machine/sdl/key_translation.h"

namespace quorvane {

void WindowKeyboard::KeyDown(const SDL_Keysym& key, bool desktopRepeat, Clock::time_point now) {
  // The desktop's repeat may carry text of its own; it is not wanted either.
  textOwner_ = TextOwner::kSwallowed;
  if (desktopRepeat) return;

  // Every new key takes over the repeat, a shift key too (which repeats only
  // its place), as on the PC keyboard.
  repeat_.Start({}, key.scancode, now);
  const KeySource place = PlaceOf(key.scancode);
  const KeyMeaning meaning = TranslateKeyDown(key.scancode, key.sym, key.mod);
  switch (meaning.kind) {
    case KeyMeaning::Kind::kNone:
      if (shiftKeys_ && place.kind == KeySource::Kind::kShiftKey) {
        sink_.Stroke({std::nullopt, place});
        // The key is set only after Start, which began this repeat with an empty key.
        repeat_.SetKey({std::nullopt, place});
      }
      break;
    case KeyMeaning::Kind::kStroke:
      sink_.Stroke({meaning.stroke, place});
      // Ctrl-Break is delivered once per press and is never handed to the repeat.
      if (meaning.stroke != kCtrlBreak) repeat_.SetKey({meaning.stroke, place});
      break;
    case KeyMeaning::Kind::kTyped:
      // The character is not known yet, so the scan code and place wait here for TextInput.
      textOwner_ = TextOwner::kTypingKey;
      typingScanCode_ = meaning.stroke.scanCode;
      typingPlace_ = place;
      break;
    // The toggles and the print key set no repeat key, and their text stays swallowed: holding one
    // acts once.
    case KeyMeaning::Kind::kToggleFullscreen:
      sink_.ToggleFullscreen();
      break;
    case KeyMeaning::Kind::kPrintScreen:
      sink_.PrintScreen();
      break;
    case KeyMeaning::Kind::kToggleCapture:
      sink_.ToggleCapture();
      break;
    case KeyMeaning::Kind::kToggleMute:
      sink_.ToggleMute();
      break;
  }
}

void WindowKeyboard::KeyUp(const SDL_Keysym& key) {
  // Only the key pressed last ends the repeat. With A held, then B pressed, releasing A leaves B
  // repeating.
  if (repeat_.HeldBy(key.scancode)) {
    repeat_.Stop();
    textOwner_ = TextOwner::kNobody;
  }
}

void WindowKeyboard::TextInput(std::string_view utf8) {
  if (textOwner_ == TextOwner::kSwallowed) return;
  const bool typed = textOwner_ == TextOwner::kTypingKey;
  // Text from an input method comes from no key.
  const std::uint8_t scanCode = typed ? typingScanCode_ : 0;
  const KeySource place = typed ? typingPlace_ : KeySource{};
  // One input may bring several characters, or none that the PC has. Each is a stroke of its own,
  // with the same scan code and place.
  for (const char code : ToPcCharacters(utf8)) {
    const HostKey key{KeyStroke{static_cast<std::uint8_t>(code), scanCode}, place};
    sink_.Stroke(key);
    if (typed) repeat_.SetKey(key);
  }
}

void WindowKeyboard::FocusLost() {
  repeat_.Stop();
  textOwner_ = TextOwner::kNobody;
}

void WindowKeyboard::Tick(Clock::time_point now) {
  if (const std::optional<HostKey> key = repeat_.Due(now)) sink_.Stroke(*key);
}

std::optional<WindowKeyboard::Clock::time_point> WindowKeyboard::NextRepeat() const {
  return repeat_.Next();
}

}  // namespace quorvane
