/*
 * Drives WindowKeyboard with hand-made SDL key events, typed text and invented times, then checks
 * what reaches its sink, so no window is opened and no test waits in real time. A press is fed the
 * way SDL reports it, as a key event followed by a separate text event, and held keys repeat only
 * through calls to Tick. The fixture's tests cover repeats, focus, modifiers and the window's own
 * keys one by one. The parameterised test at the end runs shared key cases through a fresh
 * keyboard each.
 */
#include "machine/sdl/window_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_stroke_printer.h"
#include "tests/support/pc_key_cases.h"

namespace quorvane {
namespace {

using std::chrono::milliseconds;
using Clock = WindowKeyboard::Clock;

// Strokes are kept in order while the window's own actions are only counted, so a test can tell
// that a key went to one side and not the other.
class RecordingSink : public KeySink {
 public:
  void Stroke(KeyStroke stroke) override { strokes.push_back(stroke); }
  void ToggleFullscreen() override { ++fullscreenToggles; }
  void PrintScreen() override { ++screenshots; }
  void ToggleCapture() override { ++captureToggles; }

  std::vector<KeyStroke> strokes;
  int fullscreenToggles = 0;
  int screenshots = 0;
  int captureToggles = 0;
};

// `modifiers` is the whole modifier state reported with the event; nothing is carried over from
// earlier presses, so a test passes it again for each key.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode symbol, std::uint16_t modifiers = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = symbol;
  key.mod = modifiers;
  return key;
}

const SDL_Keysym kA = Key(SDL_SCANCODE_A, SDLK_a);
const SDL_Keysym kB = Key(SDL_SCANCODE_B, SDLK_b);
const SDL_Keysym kUp = Key(SDL_SCANCODE_UP, SDLK_UP);
const SDL_Keysym kLeftShift = Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT);
const KeyStroke kStrokeA{'a', 0x1E};
const KeyStroke kStrokeB{'b', 0x30};
const KeyStroke kStrokeUp{0, 72};

class WindowKeyboardTest : public testing::Test {
 protected:
  // Times are offsets from a fixed start, which makes the millisecond limits in the repeat tests
  // exact.
  Clock::time_point At(int ms) const { return start_ + milliseconds(ms); }
  // Presses the key at `ms` and, like the desktop, sends the text it types.
  void Press(const SDL_Keysym& key, int ms, const char* text = nullptr) {
    // The second argument says whether the event is the desktop's own repeat; here it is a first
    // press.
    keyboard_.KeyDown(key, false, At(ms));
    if (text != nullptr) keyboard_.TextInput(text);
  }
  // Ticks every millisecond from `from` to `to`, both included.
  void TickThrough(int from, int to) {
    for (int ms = from; ms <= to; ++ms) keyboard_.Tick(At(ms));
  }

  RecordingSink sink_;
  // Declared after sink_, so the sink exists before the keyboard is built on it and is destroyed
  // after it.
  WindowKeyboard keyboard_{sink_};
  Clock::time_point start_{};
};

TEST_F(WindowKeyboardTest, TypedTextCarriesTheScanCodeOfItsKey) {
  Press(kLeftShift, 0);
  Press(Key(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), 10, "A");
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{{'A', 0x1E}}));
}

TEST_F(WindowKeyboardTest, TextAfterACtrlOrAltKeyIsNotTypedAgain) {
  Press(Key(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), 0, "a");
  Press(Key(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), 10, "x");
  // The text "1" must be swallowed although the key itself gave no stroke.
  Press(Key(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), 20, "1");  // Ctrl+1 is no key at all
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{{1, 0x1E}, {0, 0x2D}}));
}

TEST_F(WindowKeyboardTest, TextWithoutAKeyFromAnInputMethodIsTyped) {
  // Two UTF-8 bytes become the single code page 437 character 0x82, with scan code 0 because no
  // key press came before.
  keyboard_.TextInput("\xC3\xA9");  // é
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{{0x82, 0}}));
}

TEST_F(WindowKeyboardTest, DesktopRepeatsAreIgnored) {
  Press(kA, 0, "a");
  keyboard_.KeyDown(kA, true, At(30));
  keyboard_.TextInput("a");
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kStrokeA}));
}

TEST_F(WindowKeyboardTest, AHeldKeyRepeatsAfterHalfASecondThenThirtyTimesASecond) {
  Press(kA, 0, "a");
  TickThrough(0, 499);
  ASSERT_EQ(sink_.strokes.size(), 1u);
  keyboard_.Tick(At(500));
  ASSERT_EQ(sink_.strokes.size(), 2u);
  // Repeats fall at 500 ms + k x 33.333 ms; by 1500 ms k has run from 0 to 30.
  TickThrough(501, 1500);
  // One stroke from the press and 31 repeats, k = 0 to 30, make 32.
  EXPECT_EQ(sink_.strokes, std::vector<KeyStroke>(32, kStrokeA));
}

TEST_F(WindowKeyboardTest, KeysWithoutCharactersRepeatToo) {
  Press(kUp, 0);
  // The second repeat is due at 533.3 ms, so the tick at 534 is the first to deliver it: press,
  // 500 and 533.3 give three strokes.
  TickThrough(0, 534);
  EXPECT_EQ(sink_.strokes, std::vector<KeyStroke>(3, kStrokeUp));
}

TEST_F(WindowKeyboardTest, ReleasingTheKeyStopsItsRepeat) {
  Press(kA, 0, "a");
  TickThrough(0, 300);
  keyboard_.KeyUp(kA);
  TickThrough(301, 2000);
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kStrokeA}));
}

TEST_F(WindowKeyboardTest, LosingTheFocusReleasesEveryKey) {
  Press(kA, 0, "a");
  keyboard_.FocusLost();
  TickThrough(0, 2000);
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kStrokeA}));
  EXPECT_FALSE(keyboard_.NextRepeat().has_value());
}

TEST_F(WindowKeyboardTest, TheLastKeyPressedRepeatsAndAnEarlierKeysReleaseLeavesIt) {
  Press(kA, 0, "a");
  Press(kB, 200, "b");
  keyboard_.KeyUp(kA);
  // B's first repeat is due at 200 + 500 = 700 ms, the last tick. A's would have been due at 500,
  // so a third stroke of A would show here.
  TickThrough(0, 700);
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kStrokeA, kStrokeB, kStrokeB}));
}

TEST_F(WindowKeyboardTest, PressingShiftEndsTheRepeatOfTheHeldKey) {
  Press(kA, 0, "a");
  Press(kLeftShift, 100);
  TickThrough(0, 2000);
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kStrokeA}));
}

TEST_F(WindowKeyboardTest, CtrlBreakIsDeliveredOnceAndNeverRepeats) {
  Press(Key(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL), 0);
  TickThrough(0, 2000);
  EXPECT_EQ(sink_.strokes, (std::vector<KeyStroke>{kCtrlBreak}));
}

TEST_F(WindowKeyboardTest, AltEnterPrintScreenF12AndCtrlAltF5BelongToTheWindow) {
  Press(Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), 0);
  Press(Key(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN), 10);
  Press(Key(SDL_SCANCODE_F12, SDLK_F12), 15);
  Press(Key(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL | KMOD_LALT), 20);
  // None of these keys is released, so the ticks also show that the window's actions do not
  // repeat: each press counts once. Print Screen and F12 both take a screenshot, hence two.
  TickThrough(0, 2000);
  EXPECT_TRUE(sink_.strokes.empty());
  EXPECT_EQ(sink_.fullscreenToggles, 1);
  EXPECT_EQ(sink_.screenshots, 2);
  EXPECT_EQ(sink_.captureToggles, 1);
}

// A press of the shared cases as the desktop reports it: the key's place and
// symbol with the left hand's shift keys, then the character it types as text.
class WindowKeyboardCases : public testing::TestWithParam<pc_key_cases::Case> {};

TEST_P(WindowKeyboardCases, GiveThePcKeyboardsStroke) {
  const pc_key_cases::Case& c = GetParam();
  const PcKeyPress& press = c.press;
  const SDL_Scancode place = SDL_GetScancodeFromName(c.sdl.key);
  // SDL gives SDL_SCANCODE_UNKNOWN for a name it does not know, so a misspelt case stops here.
  ASSERT_NE(place, SDL_SCANCODE_UNKNOWN) << c.sdl.key;
  const SDL_Keycode symbol = SDL_GetKeyFromName(c.sdl.symbol != nullptr ? c.sdl.symbol : c.sdl.key);
  const auto modifiers =
      static_cast<std::uint16_t>((press.shift ? KMOD_LSHIFT : 0) | (press.ctrl ? KMOD_LCTRL : 0) |
                                 (press.alt ? KMOD_LALT : 0) | (press.numLock ? KMOD_NUM : 0));

  RecordingSink sink;
  WindowKeyboard keyboard(sink);
  keyboard.KeyDown(Key(place, symbol, modifiers), false, Clock::time_point{});
  // Characters below a space, such as Enter's 13 or the 0 of a cursor key, must come from the key
  // event alone, so no text follows them.
  if (c.expected && c.expected->character >= ' ') {
    keyboard.TextInput(std::string(1, static_cast<char>(c.expected->character)));
  }
  std::vector<KeyStroke> expected;
  // A case without an expected stroke demands that nothing at all reaches the sink.
  if (c.expected) expected.push_back(*c.expected);
  EXPECT_EQ(sink.strokes, expected);
}

INSTANTIATE_TEST_SUITE_P(SharedCases, WindowKeyboardCases,
                         testing::ValuesIn(pc_key_cases::Where([](const pc_key_cases::Case& c) {
                           // Cases that name no SDL key cannot be looked up by name, so they are
                           // left out.
                           return c.sdl.key != nullptr;
                         })),
                         pc_key_cases::CaseName);

}  // namespace
}  // namespace quorvane
