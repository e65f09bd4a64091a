#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/key_stroke.h"
#include "machine/pc_keyboard.h"
#include "tests/support/key_stroke_printer.h"

// PC key presses with the strokes they give, and how each key translator
// spells them: the PC keyboard model and every translator over it give the
// same stroke for the same press. A translator that cannot send a press (or
// gives something else for it, which its own tests show) leaves its spelling out.
namespace quorvane::pc_key_cases {

// SDL's names of the physical key (for SDL_GetScancodeFromName) and, where the
// layout differs from the PC's own, of the symbol the layout gives it (for
// SDL_GetKeyFromName). The press's shift keys are the left ones; a key that
// types its character sends that character as text.
struct SdlSpelling {
  const char* key = nullptr;
  const char* symbol = nullptr;
};

// The browser's `key` and `code`, with the press's shift keys.
struct BrowserSpelling {
  const char* key = nullptr;
  const char* code = nullptr;
};

struct Case {
  const char* name = "";
  PcKeyPress press = {};
  std::optional<KeyStroke> expected = std::nullopt;  // nothing: the press is no key
  SdlSpelling sdl = {};
  std::string_view terminal = {};  // the bytes a terminal in raw mode sends
  BrowserSpelling browser = {};
  const char* script = nullptr;  // the key's name in a script
};

inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

constexpr PcKeyPress Plain(PcKey key) {
  return {.key = key};
}
constexpr PcKeyPress Shift(PcKey key) {
  return {.key = key, .shift = true};
}
constexpr PcKeyPress Ctrl(PcKey key) {
  return {.key = key, .ctrl = true};
}
constexpr PcKeyPress Alt(PcKey key) {
  return {.key = key, .alt = true};
}
// A key that the layout in use gives another letter (0 for none).
constexpr PcKeyPress WithLetter(PcKeyPress press, char letter) {
  press.layoutLetter = letter;
  return press;
}
constexpr PcKeyPress NumLock(PcKeyPress press) {
  press.numLock = true;
  return press;
}

using K = PcKey;

// Each case is its name, the press and its stroke, then on the next line the
// spellings: SDL, terminal, browser, script.
inline constexpr Case kCases[] = {
    // clang-format off
    // Characters.
    {"LowerA", Plain(K::kA), KeyStroke{'a', 0x1E},
     {"A"}, "a", {"a", "KeyA"}, "a"},
    {"ShiftGivesCapital", Shift(K::kA), KeyStroke{'A', 0x1E},
     {"A"}, "A", {"A", "KeyA"}, "A"},
    {"LowerQ", Plain(K::kQ), KeyStroke{'q', 0x10},
     {"Q"}, "q", {"q", "KeyQ"}, "q"},
    {"Digit1", Plain(K::k1), KeyStroke{'1', 0x02},
     {"1"}, {}, {"1", "Digit1"}, "1"},
    {"Digit5", Plain(K::k5), KeyStroke{'5', 0x06},
     {"5"}, {}, {"5", "Digit5"}, "5"},
    {"Digit7", Plain(K::k7), KeyStroke{'7', 0x08},
     {"7"}, {}, {"7", "Digit7"}, "7"},
    {"Digit0", Plain(K::k0), KeyStroke{'0', 0x0B},
     {"0"}, {}, {"0", "Digit0"}, "0"},
    {"ExclamationMark", Shift(K::k1), KeyStroke{'!', 0x02},
     {"1"}, {}, {"!", "Digit1"}, "!"},
    {"NumberSign", Shift(K::k3), KeyStroke{'#', 0x04},
     {"3"}, {}, {"#", "Digit3"}, "#"},
    {"Semicolon", Plain(K::kSemicolon), KeyStroke{';', 0x27},
     {";"}, {}, {";", "Semicolon"}, ";"},
    {"Colon", Shift(K::kSemicolon), KeyStroke{':', 0x27},
     {";"}, {}, {":", "Semicolon"}, ":"},
    {"ShiftedPunctuation", Shift(K::kQuote), KeyStroke{'"', 0x28},
     {"'"}, {}, {"\"", "Quote"}, "\""},
    {"Comma", Plain(K::kComma), KeyStroke{',', 0x33},
     {","}, {}, {",", "Comma"}, ","},
    {"Slash", Plain(K::kSlash), KeyStroke{'/', 0x35},
     {"/"}, {}, {"/", "Slash"}, "/"},
    {"Tilde", Shift(K::kBackquote), KeyStroke{'~', 0x29},
     {"`"}, {}, {"~", "Backquote"}, "~"},
    {"Space", Plain(K::kSpace), KeyStroke{' ', 0x39},
     {"Space"}, " ", {" ", "Space"}, "space"},

    // Enter, Esc, Backspace and Tab.
    {"Enter", Plain(K::kEnter), KeyStroke{13, 0x1C},
     {"Return"}, "\r", {"Enter", "Enter"}, "enter"},
    {"KeypadEnter", Plain(K::kKeypadEnter), KeyStroke{13, 0x1C},
     {"Keypad Enter"}, {}, {"Enter", "NumpadEnter"}},
    {"CtrlEnterIsLineFeed", Ctrl(K::kEnter), KeyStroke{10, 0x1C},
     {"Return"}, {}, {"Enter", "Enter"}},
    {"AltEnter", Alt(K::kEnter), KeyStroke{0, 0x1C},
     {}, "\x1B\r"},
    {"Esc", Plain(K::kEsc), KeyStroke{27, 0x01},
     {"Escape"}, "\x1B", {"Escape", "Escape"}, "esc"},
    {"Backspace", Plain(K::kBackspace), KeyStroke{8, 0x0E},
     {"Backspace"}, "\x7F", {"Backspace", "Backspace"}, "backspace"},
    {"CtrlBackspace", Ctrl(K::kBackspace), KeyStroke{127, 0x0E},
     {"Backspace"}, {}, {"Backspace", "Backspace"}},
    {"Tab", Plain(K::kTab), KeyStroke{9, 0x0F},
     {"Tab"}, "\t", {"Tab", "Tab"}, "tab"},
    {"ShiftTabHasNoCharacter", Shift(K::kTab), KeyStroke{0, 0x0F},
     {"Tab"}, "\x1B[Z", {"Tab", "Tab"}},

    // Ctrl with the character keys.
    {"CtrlA", Ctrl(K::kA), KeyStroke{1, 0x1E},
     {"A"}, "\x01", {"a", "KeyA"}, "ctrl+a"},
    {"CtrlC", Ctrl(K::kC), KeyStroke{3, 0x2E},
     {"C"}, "\x03", {"c", "KeyC"}, "ctrl+c"},
    {"CtrlZ", Ctrl(K::kZ), KeyStroke{26, 0x2C},
     {"Z"}, "\x1A", {"z", "KeyZ"}, "ctrl+z"},
    {"CtrlShiftZ", PcKeyPress{.key = K::kZ, .shift = true, .ctrl = true}, KeyStroke{26, 0x2C},
     {"Z"}, {}, {"Z", "KeyZ"}},
    {"CtrlLeftBracket", Ctrl(K::kLeftBracket), KeyStroke{27, 0x1A},
     {"["}, {}, {"[", "BracketLeft"}},
    {"CtrlBackslash", Ctrl(K::kBackslash), KeyStroke{28, 0x2B},
     {"\\"}, "\x1C", {"\\", "Backslash"}, "ctrl+\\"},
    {"CtrlRightBracket", Ctrl(K::kRightBracket), KeyStroke{29, 0x1B},
     {"]"}, "\x1D", {"]", "BracketRight"}, "ctrl+]"},
    {"Ctrl2GivesCodeZero", Ctrl(K::k2), KeyStroke{0, 0x03},
     {"2"}, std::string_view("\0", 1)},
    {"Ctrl6", Ctrl(K::k6), KeyStroke{0x1E, 0x07},
     {"6"}, "\x1E"},
    {"CtrlMinus", Ctrl(K::kMinus), KeyStroke{0x1F, 0x0C},
     {"-"}, "\x1F"},
    {"CtrlWithAnotherDigitIsNoKey", Ctrl(K::k1), std::nullopt,
     {"1"}, {}, {"1", "Digit1"}, "ctrl+1"},
    {"CtrlSpaceIsABlank", Ctrl(K::kSpace), KeyStroke{' ', 0x39},
     {"Space"}},
    // An AZERTY layout puts A on the key in the Q place: the code follows the
    // letter, the scan code the place.
    {"CtrlLetterFollowsTheLayout", WithLetter(Ctrl(K::kQ), 'a'), KeyStroke{1, 0x10},
     {"Q", "A"}, {}, {"a", "KeyQ"}},
    {"CtrlKeyGivenALetterByTheLayout", WithLetter(Ctrl(K::kSemicolon), 'm'), KeyStroke{13, 0x27},
     {";", "M"}},
    {"CtrlLetterKeyThatTheLayoutGivesNoLetter", WithLetter(Ctrl(K::kQ), 0), std::nullopt,
     {"Q", "1"}},

    // Alt with the character keys.
    {"AltX", Alt(K::kX), KeyStroke{0, 0x2D},
     {"X"}, "\x1Bx", {"x", "KeyX"}, "alt+x"},
    {"AltA", Alt(K::kA), KeyStroke{0, 0x1E},
     {"A"}, "\x1B" "a", {"a", "KeyA"}, "alt+a"},
    {"AltShiftQ", PcKeyPress{.key = K::kQ, .shift = true, .alt = true}, KeyStroke{0, 0x10},
     {"Q"}, "\x1BQ", {"Q", "KeyQ"}, "alt+Q"},
    {"AltBeforeCtrl", PcKeyPress{.key = K::kF, .ctrl = true, .alt = true}, KeyStroke{0, 0x21},
     {"F"}, {}, {"f", "KeyF"}},
    {"AltLetterGoesByPlace", WithLetter(Alt(K::kY), 'z'), KeyStroke{0, 0x15},
     {"Y", "Z"}, {}, {"z", "KeyY"}},
    {"Alt1", Alt(K::k1), KeyStroke{0, 0x78},
     {"1"}},
    {"AltEquals", Alt(K::kEquals), KeyStroke{0, 0x83},
     {"="}},
    {"AltComma", Alt(K::kComma), KeyStroke{0, 0x33},
     {","}},
    {"AltSpaceIsABlank", Alt(K::kSpace), KeyStroke{' ', 0x39},
     {"Space"}},
    {"AltExtraBackslashIsNoKey", Alt(K::kExtraBackslash), std::nullopt},
    {"AltExtraBackslashGivenALetter", WithLetter(Alt(K::kExtraBackslash), 'w'), KeyStroke{0, 0x56}},

    // The cursor and editing keys.
    {"Up", Plain(K::kUp), KeyStroke{0, 72},
     {"Up"}, "\x1B[A", {"ArrowUp", "ArrowUp"}, "up"},
    {"Down", Plain(K::kDown), KeyStroke{0, 80},
     {"Down"}, "\x1BOB", {"ArrowDown", "ArrowDown"}, "down"},
    {"Left", Plain(K::kLeft), KeyStroke{0, 75},
     {"Left"}, "\x1B[D", {"ArrowLeft", "ArrowLeft"}, "left"},
    {"Right", Plain(K::kRight), KeyStroke{0, 77},
     {"Right"}, "\x1B[C", {"ArrowRight", "ArrowRight"}, "right"},
    {"ShiftLeavesTheArrows", Shift(K::kUp), KeyStroke{0, 72},
     {"Up"}, "\x1B[1;2A", {"ArrowUp", "ArrowUp"}},
    {"Home", Plain(K::kHome), KeyStroke{0, 0x47},
     {"Home"}, "\x1B[H", {"Home", "Home"}, "home"},
    {"End", Plain(K::kEnd), KeyStroke{0, 0x4F},
     {"End"}, "\x1B[4~", {"End", "End"}, "end"},
    {"PageUp", Plain(K::kPageUp), KeyStroke{0, 0x49},
     {"PageUp"}, "\x1B[5~", {"PageUp", "PageUp"}, "pgup"},
    {"PageDown", Plain(K::kPageDown), KeyStroke{0, 0x51},
     {"PageDown"}, "\x1B[6~", {"PageDown", "PageDown"}, "pgdn"},
    {"Ins", Plain(K::kIns), KeyStroke{0, 0x52},
     {"Insert"}, "\x1B[2~", {"Insert", "Insert"}, "ins"},
    {"Del", Plain(K::kDel), KeyStroke{0, 0x53},
     {"Delete"}, "\x1B[3~", {"Delete", "Delete"}, "del"},
    {"CtrlLeft", Ctrl(K::kLeft), KeyStroke{0, 0x73},
     {"Left"}, "\x1B[1;5D", {"ArrowLeft", "ArrowLeft"}, "ctrl+left"},
    {"CtrlRight", Ctrl(K::kRight), KeyStroke{0, 0x74},
     {"Right"}, "\x1B[1;5C", {"ArrowRight", "ArrowRight"}, "ctrl+right"},
    {"CtrlEnd", Ctrl(K::kEnd), KeyStroke{0, 0x75},
     {"End"}, "\x1B[1;5F", {"End", "End"}, "ctrl+end"},
    {"CtrlHome", Ctrl(K::kHome), KeyStroke{0, 0x77},
     {"Home"}, "\x1B[1;5H", {"Home", "Home"}},
    {"AltUp", Alt(K::kUp), KeyStroke{0, 0x98},
     {"Up"}, "\x1B[1;3A", {"ArrowUp", "ArrowUp"}},

    // The function keys.
    {"F1", Plain(K::kF1), KeyStroke{0, 59},
     {"F1"}, "\x1BOP", {"F1", "F1"}, "f1"},
    {"F2", Plain(K::kF2), KeyStroke{0, 60},
     {"F2"}, "\x1BOQ", {"F2", "F2"}, "f2"},
    {"F5", Plain(K::kF5), KeyStroke{0, 0x3F},
     {"F5"}, "\x1B[15~", {"F5", "F5"}, "f5"},
    {"F10", Plain(K::kF10), KeyStroke{0, 68},
     {"F10"}, "\x1B[21~", {"F10", "F10"}, "f10"},
    {"F11", Plain(K::kF11), KeyStroke{0, 0x85},
     {"F11"}, "\x1B[23~", {"F11", "F11"}, "f11"},
    // The window keeps F12 alone for its screenshots.
    {"F12", Plain(K::kF12), KeyStroke{0, 0x86},
     {}, "\x1B[24~", {"F12", "F12"}, "f12"},
    {"ShiftF1", Shift(K::kF1), KeyStroke{0, 0x54},
     {"F1"}, "\x1B[1;2P", {"F1", "F1"}},
    {"CtrlF2", Ctrl(K::kF2), KeyStroke{0, 0x5F},
     {"F2"}, "\x1B[1;5Q", {"F2", "F2"}},
    {"CtrlF10", Ctrl(K::kF10), KeyStroke{0, 0x67},
     {"F10"}, "\x1B[21;5~", {"F10", "F10"}},
    {"AltF4", Alt(K::kF4), KeyStroke{0, 0x6B},
     {"F4"}, "\x1B[1;3S", {"F4", "F4"}},
    {"AltF12", Alt(K::kF12), KeyStroke{0, 0x8C},
     {"F12"}, "\x1B[24;3~", {"F12", "F12"}},

    // The keypad.
    {"KeypadStar", Plain(K::kKeypadStar), KeyStroke{'*', 0x37},
     {"Keypad *"}, {}, {"*", "NumpadMultiply"}},
    {"KeypadDigitUnderNumLock", NumLock(Plain(K::kKeypad7)), KeyStroke{'7', 0x47},
     {"Keypad 7"}, {}, {"7", "Numpad7"}},
    {"KeypadWithoutNumLockMoves", Plain(K::kKeypad7), KeyStroke{0, 0x47},
     {"Keypad 7"}, {}, {"Home", "Numpad7"}},
    {"KeypadPeriodWithoutNumLockIsDel", Plain(K::kKeypadPeriod), KeyStroke{0, 0x53},
     {"Keypad ."}, {}, {"Delete", "NumpadDecimal"}},
    {"KeypadFiveWithoutNumLockIsNoKey", Plain(K::kKeypad5), std::nullopt,
     {"Keypad 5"}, {}, {"Clear", "Numpad5"}},
    {"ShiftUndoesNumLock", NumLock(Shift(K::kKeypad8)), KeyStroke{0, 72},
     {"Keypad 8"}},
    {"ShiftDoesNumLocksWork", Shift(K::kKeypad2), KeyStroke{'2', 0x50},
     {"Keypad 2"}},
    {"CtrlKeypadSevenIsCtrlHome", NumLock(Ctrl(K::kKeypad7)), KeyStroke{0, 0x77},
     {"Keypad 7"}},
    {"CtrlKeypadFive", Ctrl(K::kKeypad5), KeyStroke{0, 0x8F},
     {"Keypad 5"}},
    {"AltKeypadIsNoKey", NumLock(Alt(K::kKeypad8)), std::nullopt,
     {"Keypad 8"}},

    // Break.
    {"CtrlBreak", Ctrl(K::kPause), kCtrlBreak,
     {"Pause"}, {}, {"Pause", "Pause"}, "ctrl+break"},
    {"CtrlAltBreakIsBreak", PcKeyPress{.key = K::kPause, .ctrl = true, .alt = true}, kCtrlBreak,
     {"Pause"}, {}, {"Pause", "Pause"}},
    {"PauseAloneIsNoKey", Plain(K::kPause), std::nullopt,
     {"Pause"}, {}, {"Pause", "Pause"}},
    // clang-format on
};

// The cases that a translator spells, as `spelled` says.
template <typename Spelled>
std::vector<Case> Where(Spelled spelled) {
  std::vector<Case> cases;
  for (const Case& c : kCases) {
    if (spelled(c)) cases.push_back(c);
  }
  return cases;
}

}  // namespace quorvane::pc_key_cases
