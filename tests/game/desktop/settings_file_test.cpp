/*
 * Checks how settings from a file and from the command line combine into one set of options, which
 * file is read, and how a bad line is reported. The tests that rely on the default file first
 * build a ConfigHome, which redirects XDG_CONFIG_HOME for the whole process, then write the file,
 * and only then parse. Most tests call ParseWithSettings or ApplySettings directly; the last one
 * runs the built program and looks at its exit status and streams.
 */
#include "game/desktop/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"

namespace quorvane {
namespace {

using testing::TempFolder;

// Points XDG_CONFIG_HOME at a folder of its own while it lives.
class ConfigHome {
 public:
  ConfigHome() {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the environment changes.
    if (old != nullptr) old_ = old;
    // Kept apart from old_ so that a variable set to an empty string is restored as empty, while
    // one that was not set is removed again.
    hadOld_ = old != nullptr;
    ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
  }
  ~ConfigHome() {
    if (hadOld_) {
      ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
  }
  // Writes the default settings file.
  std::string Write(const std::string& text) const {
    // Existing folders are no error here, so a test may call Write again to replace the text.
    std::filesystem::create_directories(folder_.Path() / "quorvane");
    const std::string file = (folder_.Path() / "quorvane" / "settings").string();
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before a reader opens it.
    std::ofstream(file) << text;
    return file;
  }

 private:
  // Members are destroyed after the destructor's body, so the variable has stopped naming this
  // folder by the time the folder object goes.
  TempFolder folder_{"config"};
  std::string old_;
  bool hadOld_ = false;
};

// Also covers a comment line, an indented comment, a blank line and an action with two keys.
constexpr const char* kEverySetting =
    "# the window\n"
    "scale = 5\n"
    "filter = nearest\n"
    "fullscreen = yes\n"
    "aspect = no\n"
    "integer = yes\n"
    "gamepad = no\n"
    "fps = 35\n"
    "\n"
    "   # the keys\n"
    "keys = positions\n"
    "up = w kp8\n"
    "fire = lctrl\n"
    "pad-fire = east\n"
    "repeat-delay = 0\n"
    "repeat-rate = 50\n"
    "volume = 40\n";

TEST(SettingsFile, TheDefaultFileGivesEverySettingAndTheCommandLineWins) {
  const ConfigHome home;
  home.Write(kEverySetting);
  // Both ways of giving a value are used, a separate word and an equals sign: scale 5 becomes 2
  // and volume 40 becomes 70, while the other settings keep the file's values.
  const SettledCommandLine settled = ParseWithSettings({"--scale", "2", "--volume=70"});
  ASSERT_FALSE(settled.settingsError) << *settled.settingsError;
  ASSERT_FALSE(settled.parsed.error);
  const CommandLine& options = settled.parsed.options;
  EXPECT_EQ(options.window.scale, 2);
  EXPECT_EQ(options.window.filter, PictureFilter::kNearest);
  EXPECT_TRUE(options.window.fullscreen);
  EXPECT_FALSE(options.window.keepAspect);
  EXPECT_TRUE(options.window.integerScale);
  EXPECT_FALSE(options.window.gamepads);
  EXPECT_EQ(options.window.framesPerSecond, 35);
  EXPECT_EQ(options.player.keys, KeyPreset::kPositions);
  // Vectors compare in order, so the keys must come out as the file lists them.
  const std::vector<KeySource> up{KeySource::Key(PcKey::kW), KeySource::Key(PcKey::kKeypad8)};
  EXPECT_EQ(options.player.actionKeys[static_cast<int>(GameAction::kUp)], up);
  EXPECT_EQ(options.player.actionKeys[static_cast<int>(GameAction::kFire)],
            std::vector{KeySource::Shift(ShiftKey::kLeftCtrl)});
  EXPECT_EQ(options.player.padButtons[static_cast<int>(GameAction::kFire)],
            std::vector{PadButton::kEast});
  EXPECT_EQ(options.player.repeat, (RepeatTiming{std::chrono::milliseconds(0), 50}));
  EXPECT_EQ(options.player.volume, 70);
}

TEST(SettingsFile, WhichFileIsRead) {
  const ConfigHome home;
  const auto scale = [](const std::vector<std::string_view>& arguments) {
    const SettledCommandLine settled = ParseWithSettings(arguments);
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a lambda that returns one.
    EXPECT_FALSE(settled.settingsError) << *settled.settingsError;
    return settled.parsed.options.window.scale;
  };
  EXPECT_EQ(scale({}), 3) << "a missing default file is no fault";
  home.Write("scale = 4\n");
  EXPECT_EQ(scale({}), 4);
  EXPECT_EQ(scale({"--no-settings"}), 3);
  // The default file still says 4 here, so 3 shows that it was skipped.
  EXPECT_EQ(scale({"--headless", "--script", "run.script"}), 3) << "a headless run reads none";
  const TempFolder other;
  const std::string chosen = (other.Path() / "mine").string();
  std::ofstream(chosen) << "scale = 6\n";
  EXPECT_EQ(scale({"--settings", chosen}), 6);
  EXPECT_EQ(scale({"--headless", "--settings", chosen}), 6);
  // Unlike the default file, a file named on the command line must exist.
  const SettledCommandLine missing = ParseWithSettings({"--settings", chosen + "-none"});
  ASSERT_TRUE(missing.settingsError);
  EXPECT_NE(missing.settingsError->find("cannot be read"), std::string::npos);
  const SettledCommandLine folder = ParseWithSettings({"--settings", other.Path().string()});
  ASSERT_TRUE(folder.settingsError);
  EXPECT_NE(folder.settingsError->find("is a folder"), std::string::npos);
  // Contradictory options are reported in parsed.error, not in settingsError.
  EXPECT_TRUE(ParseWithSettings({"--settings", chosen, "--no-settings"}).parsed.error);
}

TEST(SettingsFile, EveryKindOfBadLineIsRefusedWithItsNumberAndWhatIsAllowed) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"scale 4", "\"scale 4\" is no setting: a line is name = value"},
      {"colour = red", "\"colour\" is no setting; the settings are scale,"},
      {"scale =", "scale needs a value"},
      {"scale = 40", "scale needs a whole number from 1 to 16"},
      {"filter = blur", "filter needs sharp or nearest"},
      {"fps = fast", "fps needs 0 (unpaced) or a number from 1 to 1000"},
      {"fullscreen = maybe", "\"maybe\" is no value for fullscreen; use yes or no"},
      {"keys = dvorak", "\"dvorak\" is no key preset; use letters, positions or arrows"},
      {"up = w upp", "\"upp\" is no name for up; use a key's name:"},
      {"quit = Q", "\"Q\" is no name for quit"},
      {"pad-fire = a", "\"a\" is no name for pad-fire; use a pad button's name: south east"},
      {"repeat-delay = -1", "repeat-delay; use a whole number of milliseconds from 0 to 5000"},
      {"repeat-rate = 0", "repeat-rate; use a whole number of repeats a second from 1 to 100"},
      {"volume = 101", "volume; use a whole number of percent from 0 to 100"},
      // Text from the file is quoted with its control bytes escaped.
      {"keys = \x1b]0;title\a", "\"\\e]0;title\\x07\" is no key preset"},
  };
  for (const Case& c : cases) {
    CommandLine options;
    // The comment, the volume line and the blank line come first, so the bad line is number 4 only
    // if all three are counted.
    const std::string text = "# first\nvolume = 20\n\n" + std::string(c.line) + "\nscale = 2\n";
    const std::optional<std::string> fault = ApplySettings(text, "my.settings", options);
    ASSERT_TRUE(fault) << c.line;
    // rfind from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(fault->rfind("my.settings:4: ", 0), 0u) << *fault;
    EXPECT_NE(fault->find(c.says), std::string::npos) << *fault;
  }
}

TEST(SettingsFile, TheProgramRefusesABadLineBeforeAnyWindowWithStatus2) {
  const ConfigHome home;
  const std::string file = home.Write("volume = 50\nkeys = qwerty\n");
  testing::ProgramCall call;
  // No arguments are set, so the bad file has to be found through the default path.
  call.program = QUORVANE_PROGRAM;
  const testing::ProgramResult result = testing::RunProgram(call);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.standardOutput, "") << "the program started";
  EXPECT_EQ(result.standardError, "quorvane: " + file +
                                      ":2: \"qwerty\" is no key preset; use letters, positions "
                                      "or arrows\n");
}

}  // namespace
}  // namespace quorvane
