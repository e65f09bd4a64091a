/*
 * Feeds single key presses, each a place, a symbol and a set of modifiers, to TranslateKeyDown and
 * compares the kind and the stroke that come back. One parameterised test does the comparing;
 * three tables supply the cases. They tell apart strokes that are complete at once, typing keys
 * whose character is still to come, actions of the window itself, and keys that mean nothing.
 */
#include "machine/sdl/key_translation.h"

#include <gtest/gtest.h>

#include "tests/support/key_stroke_printer.h"

namespace quorvane {
namespace {

using Kind = KeyMeaning::Kind;

struct KeyCase {
  // Shown in failure messages through PrintTo; the tests' own names are numbered, as the tables
  // pass no name generator.
  const char* name;
  SDL_Scancode key;
  // What the layout makes of the key. The ISO hash key arrives with SDLK_HASH, yet the expected
  // 0x2B belongs to its place.
  SDL_Keycode symbol;
  // SDL's KMOD bits joined by |, lock states among them, so a case can have NumLock on with no
  // modifier held.
  std::uint16_t modifiers;
  KeyMeaning expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

// A finished stroke, with no text to wait for. Character 0 marks a key known by its scan code
// alone, as Stroke(0, 0x54) for Shift+F1.
KeyMeaning Stroke(std::uint8_t character, std::uint8_t scanCode) {
  return {Kind::kStroke, {character, scanCode}};
}
// Has the same stroke as Stroke(0, scanCode) and differs in kind alone: AltGr+Q must give
// Typed(0x10), but with the left Alt held as well Stroke(0, 0x10).
KeyMeaning Typed(std::uint8_t scanCode) {
  return {Kind::kTyped, {0, scanCode}};
}
// Relies on the default KeyMeaning standing for no key at all.
const KeyMeaning kNoKey{};

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesThePcKeyboardsStroke) {
  const KeyCase& c = GetParam();
  const KeyMeaning got = TranslateKeyDown(c.key, c.symbol, c.modifiers);
  // Kind and stroke are checked apart, so one run reports both when both are wrong. The stroke is
  // compared for window actions too, which must leave it empty.
  EXPECT_EQ(got.kind, c.expected.kind);
  EXPECT_EQ(got.stroke, c.expected.stroke);
}

// The keys whose characters come as text input: the stroke carries only the
// scan code. The PC strokes of the keys are the shared cases' (window_keyboard_test).
INSTANTIATE_TEST_SUITE_P(
    TypingKeys, KeyTranslation,
    testing::Values(
        KeyCase{"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Typed(0x1E)},
        KeyCase{"ShiftA", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, Typed(0x1E)},
        KeyCase{"CapsLockA", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, Typed(0x1E)},
        KeyCase{"Digit5", SDL_SCANCODE_5, SDLK_5, KMOD_NONE, Typed(0x06)},
        KeyCase{"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, Typed(0x39)},
        KeyCase{"Slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_NONE, Typed(0x35)},
        KeyCase{"IsoHashKeyIsTheBackslashKey", SDL_SCANCODE_NONUSHASH, SDLK_HASH, KMOD_NONE,
                Typed(0x2B)},
        KeyCase{"IsoBackslashKey", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, Typed(0x56)},
        KeyCase{"AltGrQTypesTheLayoutsCharacter", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, Typed(0x10)},
        KeyCase{"AltGrWithCtrlTypesToo", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_LCTRL,
                Typed(0x10)},
        KeyCase{"LeftAltWinsOverAltGr", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_LALT,
                Stroke(0, 0x10)},
        KeyCase{"EightUnderNumLockTypes", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Typed(0x48)},
        KeyCase{"ShiftDoesNumLocksWork", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_LSHIFT, Typed(0x50)},
        KeyCase{"KeypadOperatorsAreStrokes", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NONE,
                Stroke('*', 0x37)}));

// Either hand's Shift and Ctrl count; the right Alt is Alt on the keys that
// type no character.
INSTANTIATE_TEST_SUITE_P(
    ModifierKeys, KeyTranslation,
    testing::Values(KeyCase{"RightCtrlC", SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL, Stroke(3, 0x2E)},
                    KeyCase{"RightShiftF1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, Stroke(0, 0x54)},
                    KeyCase{"RightShiftRightIsRight", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RSHIFT,
                            Stroke(0, 77)},
                    KeyCase{"RightAltIsAltOnFixedKeys", SDL_SCANCODE_F1, SDLK_F1, KMOD_RALT,
                            Stroke(0, 0x68)},
                    KeyCase{"RightAltIsAltOnTheKeypad", SDL_SCANCODE_KP_8, SDLK_KP_8,
                            KMOD_RALT | KMOD_NUM, kNoKey},
                    KeyCase{"RightCtrlBreak", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL,
                            KeyMeaning{Kind::kStroke, kCtrlBreak}},
                    KeyCase{"KeypadEnterUnderNumLock", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER,
                            KMOD_NUM, Stroke(13, 0x1C)}));

// A modifier pressed alone comes with its own bit set and still means nothing. The plain F12 case
// has NumLock on, which must not count as a held modifier: it stays a print-screen request, while
// Shift turns the same key into Stroke(0, 0x88).
INSTANTIATE_TEST_SUITE_P(
    NoKeysAndWindowKeys, KeyTranslation,
    testing::Values(KeyCase{"ShiftAlone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, kNoKey},
                    KeyCase{"CtrlAlone", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, kNoKey},
                    KeyCase{"AltAlone", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, kNoKey},
                    KeyCase{"CapsLock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE, kNoKey},
                    KeyCase{"WindowsKey", SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI, kNoKey},
                    KeyCase{"F13", SDL_SCANCODE_F13, SDLK_F13, KMOD_NONE, kNoKey},
                    KeyCase{"AltEnter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT,
                            KeyMeaning{Kind::kToggleFullscreen, {}}},
                    KeyCase{"AltGrKeypadEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT,
                            KeyMeaning{Kind::kToggleFullscreen, {}}},
                    KeyCase{"PrintScreen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE,
                            KeyMeaning{Kind::kPrintScreen, {}}},
                    KeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NUM,
                            KeyMeaning{Kind::kPrintScreen, {}}},
                    // F12 with Shift, Ctrl or Alt stays the program's key.
                    KeyCase{"ShiftF12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT, Stroke(0, 0x88)},
                    KeyCase{"CtrlF12", SDL_SCANCODE_F12, SDLK_F12, KMOD_RCTRL, Stroke(0, 0x8A)},
                    KeyCase{"AltF12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LALT, Stroke(0, 0x8C)},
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
