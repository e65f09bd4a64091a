// The page's controls: key presses as the browser reports them on three
// layouts, on-screen buttons and settings, through the shared input layer.
#include "machine/web/page_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

struct Pressed {
  std::string play;    // the key text play reads, "" for nothing
  std::string prompt;  // what a prompt gets
};

class PageControlsTest : public testing::Test {
 protected:
  // A keydown (its KeyboardEvent.key and .code) read by play, then by a prompt.
  Pressed Press(std::string_view key, std::string_view code) {
    Pressed pressed;
    controls_.Input().KeyDown({key, code});
    pressed.play = Taken(KeyReader::kPlay);
    controls_.Input().KeyDown({key, code});
    pressed.prompt = Taken(KeyReader::kPrompt);
    return pressed;
  }
  std::string Taken(KeyReader reader) {
    int typed = 0;
    const std::vector<KeyStroke> strokes = controls_.Take(reader, typed);
    return strokes.empty() ? "" : KeyText(strokes.front());
  }

  int queued_ = 0;
  PageControls controls_{[this](const HostKey&) { ++queued_; }};
};

TEST_F(PageControlsTest, LayoutsPresetsAndRemapsByTheBrowsersKeyAndCode) {
  struct Case {
    const char* settings;  // keys = ...
    const char* key;
    const char* code;
    const char* play;
  };
  const Case cases[] = {
      // letters: the typed letter acts (AZERTY's a sits at q's place).
      {"letters", "a", "KeyQ", "a"},
      {"letters", "q", "KeyA", "q"},
      {"letters", "z", "KeyY", "z"},  // QWERTZ
      // positions: the US places act.
      {"positions", "q", "KeyA", "a"},  // AZERTY
      {"positions", "w", "KeyZ", "z"},
      {"positions", "a", "KeyQ", "q"},
      {"positions", "z", "KeyW", ""},
      {"positions", "y", "KeyZ", "z"},  // QWERTZ
      {"positions", "z", "KeyY", ""},
      {"positions", "x", "KeyX", "x"},
      // arrows: Up, Down and Space too, and the letters.
      {"arrows", "ArrowUp", "ArrowUp", "a"},
      {"arrows", "ArrowDown", "ArrowDown", "z"},
      {"arrows", " ", "Space", "x"},
      {"arrows", "a", "KeyQ", "a"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(controls_.Set("keys", c.settings));
    const Pressed pressed = Press(c.key, c.code);
    EXPECT_EQ(pressed.play, c.play) << c.settings << " " << c.key << " at " << c.code;
    const std::string label = std::string(c.key).size() == 1 ? c.key : pressed.prompt;
    EXPECT_EQ(pressed.prompt, label) << "the prompt types the label";
  }
  ASSERT_FALSE(controls_.Set("fire", "lctrl"));
  EXPECT_EQ(Press("Control", "ControlLeft").play, "x");
  EXPECT_EQ(Press(" ", "Space").play, " ") << "the remap replaces the preset's key";
}

TEST_F(PageControlsTest, TheOnScreenButtonsStandForTheirActionsWhateverTheKeys) {
  ASSERT_FALSE(controls_.Set("up", "w"));
  ASSERT_FALSE(controls_.Set("keys", "positions"));
  EXPECT_EQ(Press("a", "KeyA").play, "") << "the key a no longer moves up";
  controls_.Input().TouchDown({"a", "KeyA"}, {});
  controls_.Input().TouchUp({"a", "KeyA"});
  EXPECT_EQ(Taken(KeyReader::kPlay), "a");
  controls_.Input().TouchDown({"a", "KeyA"}, {});
  EXPECT_EQ(Taken(KeyReader::kPrompt), "a");
}

TEST_F(PageControlsTest, TheMuteKeyIsThePagesAndTheVolumeSetsTheBeep) {
  EXPECT_EQ(controls_.Input().KeyDown({"F9", "F9"}), PageInput::Press::kMute);
  EXPECT_EQ(queued_, 0);
  EXPECT_EQ(controls_.Input().KeyDown({"F9", "F9", true}), PageInput::Press::kTaken)
      << "Shift+F9 is the game's";
  EXPECT_DOUBLE_EQ(controls_.BeepGain(), PageControls::kFullBeepGain);
  ASSERT_FALSE(controls_.Set("volume", "25"));
  EXPECT_DOUBLE_EQ(controls_.BeepGain(), PageControls::kFullBeepGain / 4);
  controls_.ToggleMute();
  EXPECT_EQ(controls_.BeepGain(), 0);
  EXPECT_TRUE(controls_.Set("volume", "loud")) << "refused";
  controls_.ToggleMute();
  EXPECT_DOUBLE_EQ(controls_.BeepGain(), PageControls::kFullBeepGain / 4) << "kept";
}

}  // namespace
}  // namespace quorvane
