#pragma once

#include <cstdint>
#include <optional>

#include "machine/key_stroke.h"

namespace quorvane {

// The keys of the PC keyboard, by their place on it. The keypad's keys are
// keys of their own. The shift and lock keys are not here: they decide what
// the others give.
enum class PcKey : std::uint8_t {
  // The main block, row by row.
  kEsc,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  k0,
  kMinus,
  kEquals,
  kBackspace,
  kTab,
  kQ,
  kW,
  kE,
  kR,
  kT,
  kY,
  kU,
  kI,
  kO,
  kP,
  kLeftBracket,
  kRightBracket,
  kEnter,
  kA,
  kS,
  kD,
  kF,
  kG,
  kH,
  kJ,
  kK,
  kL,
  kSemicolon,
  kQuote,
  kBackquote,
  kBackslash,
  kZ,
  kX,
  kC,
  kV,
  kB,
  kN,
  kM,
  kComma,
  kPeriod,
  kSlash,
  kSpace,
  kExtraBackslash,  // the 102-key keyboard's key beside the left Shift
  // The function keys.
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
  // The grey cursor and editing keys.
  kIns,
  kHome,
  kPageUp,
  kDel,
  kEnd,
  kPageDown,
  kUp,
  kLeft,
  kDown,
  kRight,
  // The keypad: its digits and decimal point, then its operators and Enter.
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad0,
  kKeypadPeriod,
  kKeypadSlash,
  kKeypadStar,
  kKeypadMinus,
  kKeypadPlus,
  kKeypadEnter,
  kPause,  // Break, with Ctrl
};

// A key pressed with the shift keys held.
struct PcKeyPress {
  PcKey key = PcKey::kEsc;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool numLock = false;  // the keypad types its digits (Shift turns that round)
  // The letter ('a' to 'z') that the keyboard layout puts on the key, or 0 for
  // none; unset for the letter of the PC's own layout. It decides the code of
  // Ctrl with a character key, and Alt with a key that carries a letter gives
  // a key even where the PC's own layout has none.
  std::optional<char> layoutLetter = std::nullopt;
};

// The stroke that a press gives, as the PC keyboard handler makes it: Alt
// before Ctrl before Shift. Pause with Ctrl, whatever else is held, is
// Ctrl+Break. Nothing for a combination that gives no key. A character key
// gives the characters of the PC's own layout.
std::optional<KeyStroke> StrokeOf(const PcKeyPress& press);

// Whether the press types its key's character: a character key with neither
// Ctrl nor Alt, or a keypad key while it types digits, with neither. Where a
// layout decides the characters, a platform takes them from its typed text.
bool TypesCharacter(const PcKeyPress& press);

// Whether the layout decides the key's plain and shifted characters: the
// main block's keys that type characters, the space bar among them.
bool IsCharacterKey(PcKey key);

// The key's own scan code; 0 for Pause, whose Ctrl+Break carries none.
std::uint8_t ScanCodeOf(PcKey key);

// The key that carries a letter ('a' to 'z', either case); nothing for any
// other character.
std::optional<PcKey> KeyOfLetter(char letter);

// The press that types a printable character (blank to tilde) on the PC's own
// layout: the key that carries it, with Shift for the upper of its two
// characters. Nothing for any other character.
std::optional<PcKeyPress> PressOfCharacter(char character);

}  // namespace quorvane
