#include "machine/edit_key.h"

#include <cstdint>

namespace quorvane {
namespace {

// Control characters, Ctrl with a letter or a bracket key.
enum : std::uint8_t {
  kCtrlB = 2,
  kCtrlC = 3,
  kCtrlE = 5,
  kCtrlF = 6,
  kCtrlG = 7,
  kCtrlH = 8,  // Backspace
  kCtrlI = 9,  // Tab
  kCtrlJ = 10,
  kCtrlK = 11,
  kCtrlL = 12,
  kCtrlM = 13,  // Enter
  kCtrlN = 14,
  kCtrlR = 18,
  kCtrlT = 20,
  kCtrlU = 21,
  kCtrlOpenBracket = 27,  // Esc
  kCtrlBackslash = 28,
  kCtrlCloseBracket = 29,
  kCtrlCaret = 30,
  kCtrlUnderscore = 31,
  kCtrlBackspace = 127,
};

bool InRange(std::uint8_t value, std::uint8_t first, std::uint8_t last) {
  return value >= first && value <= last;
}

// The scan codes that come with code 0 when Alt is held: letters, the digit
// row and the function keys.
bool IsAltKey(std::uint8_t scanCode) {
  return InRange(scanCode, scan::kQ, scan::kP) || InRange(scanCode, scan::kA, scan::kL) ||
         InRange(scanCode, scan::kZ, scan::kM) ||
         InRange(scanCode, scan::kAlt1, scan::kAltEquals) ||
         InRange(scanCode, scan::kAltF1, scan::kAltF10) ||
         InRange(scanCode, scan::kAltF11, scan::kAltF12);
}

EditAction ActionOfCharacter(std::uint8_t code) {
  switch (code) {
    case kCtrlB:
      return EditAction::kWordLeft;
    case kCtrlC:
      return EditAction::kBreak;
    case kCtrlE:
      return EditAction::kDeleteToEnd;
    case kCtrlF:
      return EditAction::kWordRight;
    case kCtrlG:
    case kCtrlL:
      return EditAction::kBeep;
    case kCtrlH:
      return EditAction::kBackspace;
    case kCtrlI:
      return EditAction::kTab;
    case kCtrlK:
      return EditAction::kHome;
    case kCtrlM:
      return EditAction::kEnter;
    case kCtrlN:
      return EditAction::kEnd;
    case kCtrlR:
      return EditAction::kToggleInsert;
    case kCtrlU:
    case kCtrlOpenBracket:
      return EditAction::kDeleteAll;
    case kCtrlCloseBracket:
      return EditAction::kLeft;
    case kCtrlBackslash:
      return EditAction::kRight;
    case kCtrlJ:  // a line feed, which the value rule skips at the front
      return EditAction::kType;
    case kCtrlT:
    case kCtrlCaret:
    case kCtrlUnderscore:
    case kCtrlBackspace:
      return EditAction::kNothing;
    default:
      // Printable characters, and the control characters Ctrl+A, D, O, P, Q, S
      // and V to Z produce.
      return EditAction::kType;
  }
}

EditAction ActionOfScanCode(std::uint8_t scanCode) {
  switch (scanCode) {
    case 0:  // Ctrl+Break
      return EditAction::kBreak;
    case scan::kLeft:
      return EditAction::kLeft;
    case scan::kRight:
      return EditAction::kRight;
    case scan::kCtrlLeft:
      return EditAction::kWordLeft;
    case scan::kCtrlRight:
      return EditAction::kWordRight;
    case scan::kHome:
      return EditAction::kHome;
    case scan::kEnd:
      return EditAction::kEnd;
    case scan::kCtrlEnd:
      return EditAction::kDeleteToEnd;
    case scan::kIns:
      return EditAction::kToggleInsert;
    case scan::kDel:
      return EditAction::kDelete;
    case scan::kUp:
    case scan::kDown:
      return EditAction::kBeep;
    default:
      // Function keys and every other key without a character do nothing.
      return IsAltKey(scanCode) ? EditAction::kBeep : EditAction::kNothing;
  }
}

}  // namespace

EditAction EditActionOf(KeyStroke key) {
  return key.character != 0 ? ActionOfCharacter(key.character) : ActionOfScanCode(key.scanCode);
}

}  // namespace quorvane
