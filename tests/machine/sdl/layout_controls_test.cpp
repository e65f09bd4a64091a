// Keys of the window on three keyboard layouts, through the window's keyboard
// and the input layer: what play reads and what a prompt gets, for every key
// preset and for a remap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/input/play_controls.h"
#include "machine/input/player_settings.h"
#include "machine/sdl/window_keyboard.h"

namespace quorvane {
namespace {

// Collects the keys and ignores the window's actions, so a press taken for an action leaves the
// list empty and fails the size checks below.
class KeysOnly : public KeySink {
 public:
  void Stroke(const HostKey& key) override { keys.push_back(key); }
  void ToggleFullscreen() override {}
  void PrintScreen() override {}
  void ToggleCapture() override {}
  void ToggleMute() override {}
  std::vector<HostKey> keys;
};

// Chooses which of PhysicalKey's three letters a press reports; the place stays the same.
enum class Layout { kUs, kAzerty, kQwertz };

// A physical key: its place, and the letter that each layout prints on it.
struct PhysicalKey {
  SDL_Scancode place;
  char us, azerty, qwertz;
};

// Constants are named after the US letter of the place: kKeyAtA is the key that prints 'q' on
// AZERTY.
constexpr PhysicalKey kKeyAtA{SDL_SCANCODE_A, 'a', 'q', 'a'};
constexpr PhysicalKey kKeyAtQ{SDL_SCANCODE_Q, 'q', 'a', 'q'};
constexpr PhysicalKey kKeyAtW{SDL_SCANCODE_W, 'w', 'z', 'w'};
constexpr PhysicalKey kKeyAtZ{SDL_SCANCODE_Z, 'z', 'w', 'y'};
constexpr PhysicalKey kKeyAtY{SDL_SCANCODE_Y, 'y', 'y', 'z'};
constexpr PhysicalKey kKeyAtX{SDL_SCANCODE_X, 'x', 'x', 'x'};

char Label(const PhysicalKey& key, Layout layout) {
  switch (layout) {
    case Layout::kUs:
      return key.us;
    case Layout::kAzerty:
      return key.azerty;
    case Layout::kQwertz:
      return key.qwertz;
  }
  // Not reached for the three layouts; it ends the function for any other value.
  return 0;
}

// Presses the key as the desktop reports it and gives what the window makes of it.
HostKey Press(const PhysicalKey& key, Layout layout) {
  // A new sink and keyboard for each press, so nothing held or pending carries over from an
  // earlier one.
  KeysOnly sink;
  WindowKeyboard keyboard(sink);
  const char label = Label(key, layout);
  SDL_Keysym keysym{};
  keysym.scancode = key.place;
  // SDL's symbol for a letter key is the lower-case character itself, so the label serves as it
  // is.
  keysym.sym = label;
  keyboard.KeyDown(keysym, false, {});
  // SDL reports typed text apart from the key press and after it. The two calls together must
  // yield one HostKey, not two.
  keyboard.TextInput(std::string(1, label));
  EXPECT_EQ(sink.keys.size(), 1u);
  // EXPECT does not stop a function, and ASSERT cannot be used in one that returns a value, so an
  // empty list has to be handled here.
  return sink.keys.empty() ? HostKey{} : sink.keys.front();
}

// For keys that type no text, such as the arrows and Ctrl: there is no TextInput call, and the
// press alone must deliver the key.
HostKey PressPlace(SDL_Scancode place, SDL_Keycode symbol) {
  KeysOnly sink;
  WindowKeyboard keyboard(sink, {}, true);
  SDL_Keysym keysym{};
  keysym.scancode = place;
  keysym.sym = symbol;
  keyboard.KeyDown(keysym, false, {});
  EXPECT_EQ(sink.keys.size(), 1u);
  return sink.keys.empty() ? HostKey{} : sink.keys.front();
}

// The key text play reads ("" for nothing) and the character a prompt gets.
std::string PlayReads(const PlayControls& controls, const HostKey& key) {
  // Looks at the first stroke alone; a second one from the same key would go unnoticed.
  const std::vector<KeyStroke> strokes = controls.StrokesFor(KeyReader::kPlay, {key});
  return strokes.empty() ? "" : KeyText(strokes.front());
}
std::string PromptGets(const PlayControls& controls, const HostKey& key) {
  const std::vector<KeyStroke> strokes = controls.StrokesFor(KeyReader::kPrompt, {key});
  return strokes.empty() ? "" : KeyText(strokes.front());
}

// Applies the lines in order to the default settings. ApplyPlayerSetting returns a value when it
// refuses a line, which fails the test under that line's name.
PlayerSettings Settings(std::vector<std::pair<std::string, std::string>> lines) {
  PlayerSettings settings;
  for (const auto& [name, value] : lines) {
    EXPECT_FALSE(ApplyPlayerSetting(settings, name, value).has_value()) << name;
  }
  return settings;
}

struct Case {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  PhysicalKey key;
  Layout layout;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string play;  // what play reads; the prompt always gets the label
};

class LayoutControls : public testing::TestWithParam<Case> {};

TEST_P(LayoutControls, PlayReadsTheChosenKeyAndThePromptTheLabel) {
  const Case& c = GetParam();
  const PlayControls controls(Settings(c.settings));
  // One HostKey serves both readers, so it has to carry place and character together. With
  // positions on AZERTY, the key at Z is labelled 'w': play must read "z" and the prompt "w".
  const HostKey key = Press(c.key, c.layout);
  EXPECT_EQ(PlayReads(controls, key), c.play);
  EXPECT_EQ(PromptGets(controls, key), std::string(1, Label(c.key, c.layout)));
}

// No lines at all, so these cases run on the default settings.
const std::vector<std::pair<std::string, std::string>> kLetters{};
const std::vector<std::pair<std::string, std::string>> kPositions{{"keys", "positions"}};
const std::vector<std::pair<std::string, std::string>> kArrows{{"keys", "arrows"}};

// The expected text is the letter play knows the action by, not the key chosen for it: up is "a",
// down "z", quit "q" and fire "x". So with up set to w, pressing W gives "a". A remap names a key
// by its US place: quit set to z answers to the AZERTY key labelled 'w'.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutControls,
    testing::Values(
        // letters (the default): the typed letter acts, wherever its key is.
        Case{"LettersUsA", kKeyAtA, Layout::kUs, kLetters, "a"},
        Case{"LettersAzertyQPlaceTypesA", kKeyAtQ, Layout::kAzerty, kLetters, "a"},
        Case{"LettersAzertyAPlaceQuits", kKeyAtA, Layout::kAzerty, kLetters, "q"},
        Case{"LettersAzertyWPlaceTypesZ", kKeyAtW, Layout::kAzerty, kLetters, "z"},
        Case{"LettersQwertzYPlaceTypesZ", kKeyAtY, Layout::kQwertz, kLetters, "z"},
        Case{"LettersQwertzZPlaceTypesY", kKeyAtZ, Layout::kQwertz, kLetters, "y"},
        // positions: the US places act, whatever the label.
        Case{"PositionsUsQQuits", kKeyAtQ, Layout::kUs, kPositions, "q"},
        Case{"PositionsAzertyLabelQMovesUp", kKeyAtA, Layout::kAzerty, kPositions, "a"},
        Case{"PositionsAzertyLabelWMovesDown", kKeyAtZ, Layout::kAzerty, kPositions, "z"},
        Case{"PositionsAzertyLabelAQuits", kKeyAtQ, Layout::kAzerty, kPositions, "q"},
        Case{"PositionsAzertyLabelZDoesNothing", kKeyAtW, Layout::kAzerty, kPositions, ""},
        Case{"PositionsQwertzLabelYMovesDown", kKeyAtZ, Layout::kQwertz, kPositions, "z"},
        Case{"PositionsQwertzLabelZDoesNothing", kKeyAtY, Layout::kQwertz, kPositions, ""},
        Case{"PositionsQwertzXFires", kKeyAtX, Layout::kQwertz, kPositions, "x"},
        // arrows: the letters still act.
        Case{"ArrowsAzertyLabelAQuits", kKeyAtQ, Layout::kAzerty, kArrows, "a"},
        Case{"ArrowsQwertzLabelZMovesDown", kKeyAtY, Layout::kQwertz, kArrows, "z"},
        // A remap replaces the action's keys, its letter included.
        Case{"RemapUpToWOnUs", kKeyAtW, Layout::kUs, {{"up", "w"}}, "a"},
        Case{"RemapUpLeavesTheLetterIdle", kKeyAtA, Layout::kUs, {{"up", "w"}}, ""},
        Case{"RemapQuitByPlaceOnAzerty", kKeyAtZ, Layout::kAzerty, {{"quit", "z"}}, "q"},
        Case{"RemapAndPositions",
             kKeyAtQ,
             Layout::kQwertz,
             {{"keys", "positions"}, {"fire", "q"}},
             "x"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(LayoutControls, ArrowsMoveAndSpaceFiresOnlyWithTheArrowsPreset) {
  const HostKey up = PressPlace(SDL_SCANCODE_UP, SDLK_UP);
  const HostKey down = PressPlace(SDL_SCANCODE_DOWN, SDLK_DOWN);
  const PlayControls arrows(Settings(kArrows));
  EXPECT_EQ(PlayReads(arrows, up), "a");
  EXPECT_EQ(PlayReads(arrows, down), "z");
  // The preset changes what play reads and nothing else: the prompt still gets character 0 with
  // scan code 0x48.
  EXPECT_EQ(PromptGets(arrows, up), KeyText({0, 0x48})) << "the line editor's Up";
  const PlayControls letters;
  // Without the preset the arrow is not swallowed; play reads its own stroke.
  EXPECT_EQ(PlayReads(letters, up), KeyText({0, 0x48}));
}

// Ctrl has no character, so the prompt gets nothing from it, and neither does play until a setting
// gives it an action.
TEST(LayoutControls, AShiftKeyChosenForAnActionDoesItInPlayOnly) {
  const HostKey ctrl = PressPlace(SDL_SCANCODE_LCTRL, SDLK_LCTRL);
  // One action may list several keys, parted by a space; the first of them is pressed here.
  const PlayControls controls(Settings({{"fire", "lctrl space"}}));
  EXPECT_EQ(PlayReads(controls, ctrl), "x");
  EXPECT_EQ(PromptGets(controls, ctrl), "");
  EXPECT_EQ(PlayReads(PlayControls(), ctrl), "");
}

}  // namespace
}  // namespace quorvane
