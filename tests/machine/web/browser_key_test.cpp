/*
 * Checks how a key press reported by a browser becomes a PC keystroke, a character with a scan
 * code, or no key at all. Tables of named cases feed two parameterised tests, one with cases
 * written here and one with cases shared through pc_key_cases. Both turn the expected and the
 * actual result into text with Describe and compare the texts. A last test goes one step further,
 * to the KeyText of a stroke.
 */
#include "machine/web/browser_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/support/pc_key_cases.h"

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

// Comparing texts makes a failure show both numbers: 'z' with 0x15 reads "character 122, scan code
// 21".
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

// What only the browser sends: the layout's character beside the key's place,
// and the presses that the page leaves to the browser.
const KeyCase kBrowserCases[] = {
    {"LayoutDecidesTheCharacter", {"z", "KeyY"}, KeyStroke{'z', 0x15}},
    {"UnknownPhysicalKey", {"q", ""}, KeyStroke{'q', 0}},
    {"NumpadDivideIsASlash", {"/", "NumpadDivide"}, KeyStroke{'/', 0x35}},
    {"CtrlLetterKeyWithoutLetter", {"1", "KeyQ", false, true}, KeyStroke{17, 0x10}},
    {"CtrlBracketByTheCharacter", {"[", "Digit8", false, true}, KeyStroke{27, 0x09}},
    {"CtrlDigitIsNoKey", {"5", "Digit5", false, true}, std::nullopt},
    {"CtrlSpaceIsNoKey", {" ", "Space", false, true}, std::nullopt},
    {"CtrlTabIsNoKey", {"Tab", "Tab", false, true}, std::nullopt},
    {"CancelIsBreak", {"Cancel", "Pause", false, true}, kCtrlBreak},
    {"AltDigitIsNoKey", {"1", "Digit1", false, false, true}, std::nullopt},
    {"AltEnterIsNoKey", {"Enter", "Enter", false, false, true}, std::nullopt},
    {"AltEscapeIsNoKey", {"Escape", "Escape", false, false, true}, std::nullopt},
    {"AltBackspaceIsNoKey", {"Backspace", "Backspace", false, false, true}, std::nullopt},
    {"AltTabIsNoKey", {"Tab", "Tab", kShift, false, true}, std::nullopt},
};
// With Ctrl, KeyQ gives 17, Q being the 17th letter, though the layout sent "1"; "[" is 0x5B,
// whose low five bits are 27, and keeps the scan code of Digit8.
INSTANTIATE_TEST_SUITE_P(BrowserOnly, ToKeyStrokeTest, testing::ValuesIn(kBrowserCases), CaseName);

// The key text alone must rule these out: an empty code does not, since "q" without one still
// gives a stroke above, and Digit2 is an ordinary key. The accented letter is tried both as two
// UTF-8 bytes and as a single byte.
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

class BrowserKeyCases : public testing::TestWithParam<pc_key_cases::Case> {};

TEST_P(BrowserKeyCases, GiveThePcKeyboardsStroke) {
  const pc_key_cases::Case& c = GetParam();
  const BrowserKeyPress press{c.browser.key, c.browser.code, c.press.shift, c.press.ctrl,
                              c.press.alt};
  EXPECT_EQ(Describe(ToKeyStroke(press)), Describe(c.expected));
}

INSTANTIATE_TEST_SUITE_P(SharedCases, BrowserKeyCases,
                         testing::ValuesIn(pc_key_cases::Where([](const pc_key_cases::Case& c) {
                           // Shared cases with a null browser key are left out, so
                           // GiveThePcKeyboardsStroke never builds a press from a null key.
                           return c.browser.key != nullptr;
                         })),
                         pc_key_cases::CaseName);

// What the game and the line editor finally see: the key texts.
TEST(BrowserKeyTextTest, KeyTextsOfTheKeysOfPlay) {
  EXPECT_EQ(KeyText(*ToKeyStroke({"x", "KeyX"})), "x");
  EXPECT_EQ(KeyText(*ToKeyStroke({"Q", "KeyQ", kShift})), "Q");
  // The text is a zero byte and then the scan code, so the length 2 must be given: without it the
  // string would end at the zero and be empty.
  EXPECT_EQ(KeyText(*ToKeyStroke({"ArrowUp", "ArrowUp"})), std::string("\0\x48", 2));
  EXPECT_EQ(KeyText(*ToKeyStroke({"F1", "F1"})), std::string("\0\x3B", 2));
}

}  // namespace
}  // namespace quorvane
