/*
 * Checks which browser key presses are left to the browser and which go on to the game. Two tables
 * of named presses feed two parameterized suites, each running its one test body once per row. The
 * first suite needs only the shortcut predicate to hold; the second needs it to fail and the press
 * to translate to a key stroke as well.
 */
#include "machine/web/browser_shortcuts.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/web/browser_key.h"

namespace quorvane {
namespace {

struct PressCase {
  const char* name;
  BrowserKeyPress press;
};

// Supplies the last part of a test's name, as in
// Browser/BrowserShortcutTest.IsLeftToTheBrowser/CtrlTab. GoogleTest needs these to be unique
// within a suite and free of spaces and punctuation, hence "CtrlPlus" rather than "Ctrl+".
std::string CaseName(const testing::TestParamInfo<PressCase>& info) {
  return info.param.name;
}

// These label the positional flags after key and code, in the order shift, ctrl, alt. An unused
// flag before a used one must be written as false: {"F12", "F12", false, false, kAlt} is Alt
// alone.
constexpr bool kShift = true;
constexpr bool kCtrl = true;
constexpr bool kAlt = true;

// The browser's own keys, which the game never acts on: the page leaves them
// alone, also those that would be PC keys.
class BrowserShortcutTest : public testing::TestWithParam<PressCase> {};

TEST_P(BrowserShortcutTest, IsLeftToTheBrowser) {
  EXPECT_TRUE(IsBrowserShortcut(GetParam().press));
}

// With Ctrl, a letter counts by the layout's character or by the key's place: "l" on KeyO and a
// non-Latin letter on KeyL are both expected to match like Ctrl+L.
const PressCase kShortcuts[] = {
    {"F5", {"F5", "F5"}},
    {"ShiftF5", {"F5", "F5", kShift}},
    {"CtrlF5", {"F5", "F5", false, kCtrl}},
    {"F11", {"F11", "F11"}},
    {"F12", {"F12", "F12"}},
    {"AltF12", {"F12", "F12", false, false, kAlt}},
    {"CtrlShiftI", {"I", "KeyI", kShift, kCtrl}},
    {"CtrlShiftJ", {"J", "KeyJ", kShift, kCtrl}},
    {"CtrlL", {"l", "KeyL", false, kCtrl}},
    {"CtrlT", {"t", "KeyT", false, kCtrl}},
    {"CtrlShiftT", {"T", "KeyT", kShift, kCtrl}},
    {"CtrlW", {"w", "KeyW", false, kCtrl}},
    {"CtrlLetterOfTheLayout", {"l", "KeyO", false, kCtrl}},
    {"CtrlLetterOfThePlace", {"\xD0\xB4", "KeyL", false, kCtrl}},
    {"CtrlTab", {"Tab", "Tab", false, kCtrl}},
    {"CtrlShiftTab", {"Tab", "Tab", kShift, kCtrl}},
    {"CtrlPlus", {"+", "Equal", kShift, kCtrl}},
    {"CtrlEquals", {"=", "Equal", false, kCtrl}},
    {"CtrlMinus", {"-", "Minus", false, kCtrl}},
    {"CtrlZero", {"0", "Digit0", false, kCtrl}},
    {"CtrlKeypadPlus", {"+", "NumpadAdd", false, kCtrl}},
    {"CtrlKeypadMinus", {"-", "NumpadSubtract", false, kCtrl}},
};
INSTANTIATE_TEST_SUITE_P(Browser, BrowserShortcutTest, testing::ValuesIn(kShortcuts), CaseName);

// The keys of play, of the key waits and of the line editor: the page keeps
// them for the game, and each is a PC key.
class GameKeyTest : public testing::TestWithParam<PressCase> {};

TEST_P(GameKeyTest, StaysTheGames) {
  const BrowserKeyPress& press = GetParam().press;
  EXPECT_FALSE(IsBrowserShortcut(press));
  // Not being a shortcut isn't enough, since a press may have no PC stroke at all. Only the
  // presence of a stroke is checked here, not its codes.
  EXPECT_TRUE(ToKeyStroke(press).has_value());
}

const PressCase kGameKeys[] = {
    {"A", {"a", "KeyA"}},
    {"Z", {"z", "KeyZ"}},
    {"X", {"x", "KeyX"}},
    {"R", {"r", "KeyR"}},
    {"Q", {"q", "KeyQ"}},
    {"CapitalL", {"L", "KeyL", kShift}},
    {"Digit0", {"0", "Digit0"}},
    {"Minus", {"-", "Minus"}},
    {"Space", {" ", "Space"}},
    {"Enter", {"Enter", "Enter"}},
    {"Escape", {"Escape", "Escape"}},
    {"Backspace", {"Backspace", "Backspace"}},
    {"Tab", {"Tab", "Tab"}},
    {"Up", {"ArrowUp", "ArrowUp"}},
    {"Left", {"ArrowLeft", "ArrowLeft"}},
    {"Home", {"Home", "Home"}},
    {"Delete", {"Delete", "Delete"}},
    {"Insert", {"Insert", "Insert"}},
    {"CtrlLeft", {"ArrowLeft", "ArrowLeft", false, kCtrl}},
    {"CtrlEnd", {"End", "End", false, kCtrl}},
    {"F1", {"F1", "F1"}},
    {"F4", {"F4", "F4"}},
    {"F6", {"F6", "F6"}},
    {"F10", {"F10", "F10"}},
    {"CtrlB", {"b", "KeyB", false, kCtrl}},
    {"CtrlC", {"c", "KeyC", false, kCtrl}},
    {"CtrlE", {"e", "KeyE", false, kCtrl}},
    {"CtrlG", {"g", "KeyG", false, kCtrl}},
    {"CtrlI", {"i", "KeyI", false, kCtrl}},
    {"CtrlJ", {"j", "KeyJ", false, kCtrl}},
    {"CtrlR", {"r", "KeyR", false, kCtrl}},
    {"CtrlShiftR", {"R", "KeyR", kShift, kCtrl}},
    {"CtrlU", {"u", "KeyU", false, kCtrl}},
    {"CtrlZ", {"z", "KeyZ", false, kCtrl}},
    {"CtrlRightBracket", {"]", "BracketRight", false, kCtrl}},
    {"CtrlBreak", {"Pause", "Pause", false, kCtrl}},
    {"AltL", {"l", "KeyL", false, false, kAlt}},
    {"AltT", {"t", "KeyT", false, false, kAlt}},
    {"CtrlAltT", {"t", "KeyT", false, kCtrl, kAlt}},
};
INSTANTIATE_TEST_SUITE_P(Game, GameKeyTest, testing::ValuesIn(kGameKeys), CaseName);

}  // namespace
}  // namespace quorvane
