#include "machine/web/browser_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace quorvane {
namespace {

struct KeyCase {
  const char* name;
  BrowserKeyPress press;
  std::optional<KeyStroke> expected;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << c.name;
}

std::string CaseName(const testing::TestParamInfo<KeyCase>& info) {
  return info.param.name;
}

std::string Describe(const std::optional<KeyStroke>& key) {
  if (!key) return "no key";
  return "character " + std::to_string(key->character) + ", scan code " +
         std::to_string(key->scanCode);
}

class ToKeyStrokeTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ToKeyStrokeTest, GivesThePcKey) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(Describe(ToKeyStroke(c.press)), Describe(c.expected));
}

constexpr bool kShift = true;

// Expected values are the PC keyboard's: character code and scan code.
const KeyCase kCharacterCases[] = {
    {"LowerA", {"a", "KeyA"}, KeyStroke{'a', 0x1E}},
    {"ShiftGivesCapital", {"A", "KeyA", kShift}, KeyStroke{'A', 0x1E}},
    {"Digit", {"7", "Digit7"}, KeyStroke{'7', 0x08}},
    {"NumpadDigitKeepsItsScanCode", {"7", "Numpad7"}, KeyStroke{'7', 0x47}},
    {"Space", {" ", "Space"}, KeyStroke{' ', 0x39}},
    {"ShiftedPunctuation", {"\"", "Quote", kShift}, KeyStroke{'"', 0x28}},
    {"LayoutDecidesTheCharacter", {"z", "KeyY"}, KeyStroke{'z', 0x15}},
    {"UnknownPhysicalKey", {"q", ""}, KeyStroke{'q', 0}},
    {"Tilde", {"~", "Backquote", kShift}, KeyStroke{'~', 0x29}},
};
INSTANTIATE_TEST_SUITE_P(Characters, ToKeyStrokeTest, testing::ValuesIn(kCharacterCases), CaseName);

const KeyCase kControlCases[] = {
    {"Enter", {"Enter", "Enter"}, KeyStroke{13, 0x1C}},
    {"NumpadEnter", {"Enter", "NumpadEnter"}, KeyStroke{13, 0x1C}},
    {"CtrlEnterIsLineFeed", {"Enter", "Enter", false, true}, KeyStroke{10, 0x1C}},
    {"Escape", {"Escape", "Escape"}, KeyStroke{27, 0x01}},
    {"Backspace", {"Backspace", "Backspace"}, KeyStroke{8, 0x0E}},
    {"CtrlBackspace", {"Backspace", "Backspace", false, true}, KeyStroke{127, 0x0E}},
    {"Tab", {"Tab", "Tab"}, KeyStroke{9, 0x0F}},
    {"ShiftTabHasNoCharacter", {"Tab", "Tab", kShift}, KeyStroke{0, 0x0F}},
    {"CtrlA", {"a", "KeyA", false, true}, KeyStroke{1, 0x1E}},
    {"CtrlShiftZ", {"Z", "KeyZ", kShift, true}, KeyStroke{26, 0x2C}},
    {"CtrlC", {"c", "KeyC", false, true}, KeyStroke{3, 0x2E}},
    {"CtrlLetterFollowsTheLayout", {"q", "KeyA", false, true}, KeyStroke{17, 0x1E}},
    {"CtrlLetterKeyWithoutLetter", {"1", "KeyQ", false, true}, KeyStroke{17, 0x10}},
    {"CtrlLeftBracket", {"[", "BracketLeft", false, true}, KeyStroke{27, 0x1A}},
    {"CtrlBackslash", {"\\", "Backslash", false, true}, KeyStroke{28, 0x2B}},
    {"CtrlRightBracket", {"]", "BracketRight", false, true}, KeyStroke{29, 0x1B}},
    {"CtrlDigitIsNoKey", {"5", "Digit5", false, true}, std::nullopt},
    {"CtrlPauseIsBreak", {"Pause", "Pause", false, true}, kCtrlBreak},
    {"CancelIsBreak", {"Cancel", "Pause", false, true}, kCtrlBreak},
    {"PauseAloneIsNoKey", {"Pause", "Pause"}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Control, ToKeyStrokeTest, testing::ValuesIn(kControlCases), CaseName);

const KeyCase kExtendedCases[] = {
    {"Up", {"ArrowUp", "ArrowUp"}, KeyStroke{0, 72}},
    {"Down", {"ArrowDown", "ArrowDown"}, KeyStroke{0, 80}},
    {"Left", {"ArrowLeft", "ArrowLeft"}, KeyStroke{0, 75}},
    {"Right", {"ArrowRight", "ArrowRight"}, KeyStroke{0, 77}},
    {"Home", {"Home", "Home"}, KeyStroke{0, 71}},
    {"End", {"End", "End"}, KeyStroke{0, 79}},
    {"PageUp", {"PageUp", "PageUp"}, KeyStroke{0, 73}},
    {"PageDown", {"PageDown", "PageDown"}, KeyStroke{0, 81}},
    {"Insert", {"Insert", "Insert"}, KeyStroke{0, 82}},
    {"Delete", {"Delete", "Delete"}, KeyStroke{0, 83}},
    {"NumpadHomeWithoutNumLock", {"Home", "Numpad7"}, KeyStroke{0, 71}},
    {"ShiftLeavesArrows", {"ArrowUp", "ArrowUp", kShift}, KeyStroke{0, 72}},
    {"CtrlLeft", {"ArrowLeft", "ArrowLeft", false, true}, KeyStroke{0, 0x73}},
    {"CtrlRight", {"ArrowRight", "ArrowRight", false, true}, KeyStroke{0, 0x74}},
    {"CtrlEnd", {"End", "End", false, true}, KeyStroke{0, 0x75}},
    {"CtrlHome", {"Home", "Home", false, true}, KeyStroke{0, 0x77}},
    {"AltUp", {"ArrowUp", "ArrowUp", false, false, true}, KeyStroke{0, 0x98}},
    {"F1", {"F1", "F1"}, KeyStroke{0, 59}},
    {"F10", {"F10", "F10"}, KeyStroke{0, 68}},
    {"F11", {"F11", "F11"}, KeyStroke{0, 133}},
    {"F12", {"F12", "F12"}, KeyStroke{0, 134}},
    {"ShiftF1", {"F1", "F1", kShift}, KeyStroke{0, 0x54}},
    {"CtrlF10", {"F10", "F10", false, true}, KeyStroke{0, 0x67}},
    {"AltF12", {"F12", "F12", false, false, true}, KeyStroke{0, 0x8C}},
    {"AltA", {"a", "KeyA", false, false, true}, KeyStroke{0, 0x1E}},
    {"AltLetterByPosition", {"z", "KeyY", false, false, true}, KeyStroke{0, 0x15}},
    {"AltWinsOverCtrl", {"x", "KeyX", false, true, true}, KeyStroke{0, 0x2D}},
    {"AltDigitIsNoKey", {"1", "Digit1", false, false, true}, std::nullopt},
    {"AltEnterIsNoKey", {"Enter", "Enter", false, false, true}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Extended, ToKeyStrokeTest, testing::ValuesIn(kExtendedCases), CaseName);

const KeyCase kNoKeyCases[] = {
    {"ShiftAlone", {"Shift", "ShiftLeft", kShift}, std::nullopt},
    {"ControlAlone", {"Control", "ControlLeft", false, true}, std::nullopt},
    {"AltAlone", {"Alt", "AltLeft", false, false, true}, std::nullopt},
    {"CapsLock", {"CapsLock", "CapsLock"}, std::nullopt},
    {"Unidentified", {"Unidentified", ""}, std::nullopt},
    {"Dead", {"Dead", "Quote"}, std::nullopt},
    {"NonAsciiCharacter", {"\xC3\xA9", "Digit2"}, std::nullopt},
    {"Latin1ByteAlone", {"\xE9", "Digit2"}, std::nullopt},
    {"DeleteCharacter", {"\x7F", ""}, std::nullopt},
    {"EmptyKey", {"", ""}, std::nullopt},
    {"F13", {"F13", "F13"}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(NoKey, ToKeyStrokeTest, testing::ValuesIn(kNoKeyCases), CaseName);

// What the game and the line editor finally see: the key texts.
TEST(BrowserKeyTextTest, KeyTextsOfTheKeysOfPlay) {
  EXPECT_EQ(KeyText(*ToKeyStroke({"x", "KeyX"})), "x");
  EXPECT_EQ(KeyText(*ToKeyStroke({"Q", "KeyQ", kShift})), "Q");
  EXPECT_EQ(KeyText(*ToKeyStroke({"ArrowUp", "ArrowUp"})), std::string("\0\x48", 2));
  EXPECT_EQ(KeyText(*ToKeyStroke({"F1", "F1"})), std::string("\0\x3B", 2));
}

}  // namespace
}  // namespace quorvane
