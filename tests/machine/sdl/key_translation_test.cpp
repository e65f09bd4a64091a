#include "machine/sdl/key_translation.h"

#include <gtest/gtest.h>

#include "key_stroke_printer.h"

namespace quorvane {
namespace {

using Kind = KeyMeaning::Kind;

struct KeyCase {
  const char* name;
  SDL_Scancode key;
  SDL_Keycode symbol;
  std::uint16_t modifiers;
  KeyMeaning expected;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

KeyMeaning Stroke(std::uint8_t character, std::uint8_t scanCode) {
  return {Kind::kStroke, {character, scanCode}};
}
KeyMeaning Typed(std::uint8_t scanCode) {
  return {Kind::kTyped, {0, scanCode}};
}
const KeyMeaning kNoKey{};

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesThePcKeyboardsStroke) {
  const KeyCase& c = GetParam();
  const KeyMeaning got = TranslateKeyDown(c.key, c.symbol, c.modifiers);
  EXPECT_EQ(got.kind, c.expected.kind);
  EXPECT_EQ(got.stroke, c.expected.stroke);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterKeys, KeyTranslation,
    testing::Values(
        KeyCase{"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Typed(0x1E)},
        KeyCase{"ShiftA", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, Typed(0x1E)},
        KeyCase{"CapsLockA", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, Typed(0x1E)},
        KeyCase{"Digit5", SDL_SCANCODE_5, SDLK_5, KMOD_NONE, Typed(0x06)},
        KeyCase{"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, Typed(0x39)},
        KeyCase{"Slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_NONE, Typed(0x35)},
        KeyCase{"AltGrQTypesTheLayoutsCharacter", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, Typed(0x10)},
        KeyCase{"CtrlA", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, Stroke(1, 0x1E)},
        KeyCase{"CtrlC", SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL, Stroke(3, 0x2E)},
        KeyCase{"CtrlZ", SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL, Stroke(26, 0x2C)},
        KeyCase{"CtrlShiftB", SDL_SCANCODE_B, SDLK_b, KMOD_LCTRL | KMOD_LSHIFT, Stroke(2, 0x30)},
        // An AZERTY layout puts A on the key in the Q place: the code follows
        // the letter, the scan code the place.
        KeyCase{"CtrlAOnAzerty", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, Stroke(1, 0x10)},
        KeyCase{"CtrlRightBracket", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, KMOD_LCTRL,
                Stroke(0x1D, 0x1B)},
        KeyCase{"CtrlBackslash", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_LCTRL,
                Stroke(0x1C, 0x2B)},
        KeyCase{"Ctrl2GivesCodeZero", SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL, Stroke(0, 0x03)},
        KeyCase{"Ctrl1IsNoKey", SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL, kNoKey},
        KeyCase{"CtrlSpace", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL, Stroke(' ', 0x39)},
        KeyCase{"AltX", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, Stroke(0, 0x2D)},
        KeyCase{"AltShiftQ", SDL_SCANCODE_Q, SDLK_q, KMOD_LALT | KMOD_LSHIFT, Stroke(0, 0x10)},
        KeyCase{"AltBeforeCtrl", SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_LCTRL, Stroke(0, 0x21)},
        KeyCase{"Alt1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, Stroke(0, 0x78)},
        KeyCase{"AltEquals", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LALT, Stroke(0, 0x83)},
        KeyCase{"AltComma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_LALT, Stroke(0, 0x33)}));

INSTANTIATE_TEST_SUITE_P(
    FixedKeys, KeyTranslation,
    testing::Values(
        KeyCase{"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Stroke(13, 0x1C)},
        KeyCase{"KeypadEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Stroke(13, 0x1C)},
        KeyCase{"CtrlEnter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, Stroke(10, 0x1C)},
        KeyCase{"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Stroke(27, 0x01)},
        KeyCase{"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Stroke(8, 0x0E)},
        KeyCase{"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Stroke(9, 0x0F)},
        KeyCase{"ShiftTab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, Stroke(0, 0x0F)},
        KeyCase{"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Stroke(0, 72)},
        KeyCase{"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, Stroke(0, 80)},
        KeyCase{"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, Stroke(0, 75)},
        KeyCase{"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, Stroke(0, 77)},
        KeyCase{"ShiftRightIsRight", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RSHIFT, Stroke(0, 77)},
        KeyCase{"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, Stroke(0, 0x47)},
        KeyCase{"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, Stroke(0, 0x4F)},
        KeyCase{"PageUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, Stroke(0, 0x49)},
        KeyCase{"PageDown", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, Stroke(0, 0x51)},
        KeyCase{"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, Stroke(0, 0x52)},
        KeyCase{"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, Stroke(0, 0x53)},
        KeyCase{"CtrlLeft", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, Stroke(0, 0x73)},
        KeyCase{"CtrlRight", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LCTRL, Stroke(0, 0x74)},
        KeyCase{"CtrlEnd", SDL_SCANCODE_END, SDLK_END, KMOD_LCTRL, Stroke(0, 0x75)},
        KeyCase{"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Stroke(0, 59)},
        KeyCase{"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, Stroke(0, 0x44)},
        KeyCase{"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, Stroke(0, 0x85)},
        KeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, Stroke(0, 0x86)},
        KeyCase{"ShiftF1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, Stroke(0, 0x54)},
        KeyCase{"CtrlF2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, Stroke(0, 0x5F)},
        KeyCase{"AltF4", SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, Stroke(0, 0x6B)},
        KeyCase{"AltF12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LALT, Stroke(0, 0x8C)},
        KeyCase{"RightAltIsAltOnFixedKeys", SDL_SCANCODE_F1, SDLK_F1, KMOD_RALT, Stroke(0, 0x68)},
        KeyCase{"KeypadStar", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NONE,
                Stroke('*', 0x37)}));

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyTranslation,
    testing::Values(
        KeyCase{"EightUnderNumLockTypes", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Typed(0x48)},
        KeyCase{"EightWithoutNumLockIsUp", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Stroke(0, 72)},
        KeyCase{"ShiftUndoesNumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT,
                Stroke(0, 72)},
        KeyCase{"ShiftDoesNumLocksWork", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_LSHIFT, Typed(0x50)},
        KeyCase{"CtrlSevenIsCtrlHome", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM | KMOD_LCTRL,
                Stroke(0, 0x77)},
        KeyCase{"PeriodWithoutNumLockIsDel", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE,
                Stroke(0, 0x53)},
        KeyCase{"FiveWithoutNumLockIsNoKey", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, kNoKey}));

INSTANTIATE_TEST_SUITE_P(
    NoKeysAndWindowKeys, KeyTranslation,
    testing::Values(KeyCase{"ShiftAlone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, kNoKey},
                    KeyCase{"CtrlAlone", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, kNoKey},
                    KeyCase{"AltAlone", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, kNoKey},
                    KeyCase{"CapsLock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE, kNoKey},
                    KeyCase{"WindowsKey", SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI, kNoKey},
                    KeyCase{"PauseAlone", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, kNoKey},
                    KeyCase{"CtrlBreak", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL,
                            KeyMeaning{Kind::kStroke, kCtrlBreak}},
                    KeyCase{"AltEnter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT,
                            KeyMeaning{Kind::kToggleFullscreen, {}}},
                    KeyCase{"PrintScreen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE,
                            KeyMeaning{Kind::kPrintScreen, {}}},
                    KeyCase{"ShiftPrintScreen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN,
                            KMOD_LSHIFT, KeyMeaning{Kind::kToggleCapture, {}}},
                    KeyCase{"CtrlAltF5", SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL | KMOD_LALT,
                            KeyMeaning{Kind::kToggleCapture, {}}},
                    KeyCase{"CtrlAltGrF5", SDL_SCANCODE_F5, SDLK_F5, KMOD_RCTRL | KMOD_RALT,
                            KeyMeaning{Kind::kToggleCapture, {}}},
                    // Ctrl+F5 and Alt+F5 alone stay the program's keys.
                    KeyCase{"CtrlF5", SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL, Stroke(0, 0x62)},
                    KeyCase{"AltF5", SDL_SCANCODE_F5, SDLK_F5, KMOD_LALT, Stroke(0, 0x6C)}));

}  // namespace
}  // namespace quorvane
