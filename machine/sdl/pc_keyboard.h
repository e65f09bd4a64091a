#pragma once

#include <cstdint>
#include <optional>

#include "machine/key_stroke.h"

namespace quorvane {

// The shift state in which a key is pressed, in the order the keyboard
// handler tries them: Alt before Ctrl before Shift.
enum class KeyShift { kPlain, kShift, kCtrl, kAlt };

// The PC keys that type no character of the layout's choosing: their strokes
// are fixed by the keyboard handler.
enum class PcKey {
  kEsc,
  kBackspace,
  kTab,
  kEnter,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kHome,
  kUp,
  kPageUp,
  kLeft,
  kRight,
  kEnd,
  kDown,
  kPageDown,
  kIns,
  kDel,
  kKeypadCentre,  // the keypad's 5 when it does not type a digit
  kKeypadSlash,
  kKeypadStar,
  kKeypadMinus,
  kKeypadPlus,
};

// The stroke a fixed key gives in a shift state; nothing when that
// combination gives no key. The keypad's operators type their character
// plain and shifted.
std::optional<KeyStroke> StrokeOf(PcKey key, KeyShift shift);

// The stroke of a character key (one whose plain and shifted characters the
// layout decides) pressed with Ctrl or Alt: Ctrl with a letter gives its
// control code (1 to 26), Alt gives code 0 and the key's scan code, and a few
// other keys have control codes of their own. `letter` is the letter the
// layout puts on the key ('a' to 'z'), or 0.
std::optional<KeyStroke> ModifiedCharacterKey(std::uint8_t scanCode, char letter, KeyShift shift);

}  // namespace quorvane
