#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

#include "machine/key_stroke.h"

namespace quorvane {

// What pressing a key in the window means for the PC keyboard.
struct KeyMeaning {
  enum class Kind {
    kNone,              // no key for the program: a shift key alone, a key the PC lacks
    kStroke,            // `stroke` goes into the type-ahead
    kTyped,             // the characters follow as text input, carrying `stroke.scanCode`
    kToggleFullscreen,  // Alt+Enter: the window's, never the program's
    kPrintScreen,       // PrintScreen or F12 alone: the window's, never the program's
    kToggleCapture,     // Ctrl+Alt+F5 or Shift+PrintScreen: the window's, never the program's
  };
  Kind kind = Kind::kNone;
  KeyStroke stroke;
  friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

// Translates a key press (its physical key, the layout's symbol for it and the
// modifiers held) as the PC keyboard handler would. Characters that Shift,
// Caps Lock and the layout decide are left to text input. The left Alt is Alt;
// the right Alt (AltGr) types the layout's characters on character keys.
KeyMeaning TranslateKeyDown(SDL_Scancode key, SDL_Keycode symbol, std::uint16_t modifiers);

}  // namespace quorvane
