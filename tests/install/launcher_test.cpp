// The installed launcher starts the game in the pictures' folder, while the
// file names given to it keep meaning the caller's folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/colour_map.h"
#include "art/splash.h"
#include "art/sprites.h"
#include "tests/install/installed_tree.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// The splash, the dialogue answered "n", set-up's two waits, twenty frames of
// play without a key, q, and the closing screen's key.
constexpr const char* kScript =
    "clock 10:00:00.00\n"
    "snap splash\n"
    "key space\n"
    "type n\n"
    "key enter\n"
    "key space\n"
    "wait 3\n"
    "key space\n"
    "wait 20\n"
    "snap play\n"
    "key q\n"
    "wait 2\n"
    "key space\n";

// The first pixel at which the snapshot does not show the picture, placed at
// (left, top); an empty text when none.
std::string FirstDifference(const PngPicture& shown, const art::Canvas& picture, int left, int top,
                            int rows) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int index = shown.At(left + x, top + y);
      if (index != picture.At(x, y)) {
        return "(" + std::to_string(left + x) + ", " + std::to_string(top + y) + "): shown " +
               std::to_string(index) + ", drawn " + std::to_string(picture.At(x, y));
      }
    }
  }
  return "";
}

// The first palette entry of the snapshot that is not the shared colour map's;
// an empty text when none.
std::string FirstPaletteDifference(const PngPicture& shown) {
  if (shown.palette.size() != 256) {
    return std::to_string(shown.palette.size()) + " palette entries";
  }
  for (int i = 0; i < 256; ++i) {
    const art::Rgb& colour = art::SharedColourMap()[i];
    const auto& entry = shown.palette[i];
    if (entry != std::array<std::uint8_t, 3>{colour.red, colour.green, colour.blue}) {
      return "entry " + std::to_string(i) + ": shown " + std::to_string(entry[0]) + "/" +
             std::to_string(entry[1]) + "/" + std::to_string(entry[2]) + ", mapped " +
             std::to_string(colour.red) + "/" + std::to_string(colour.green) + "/" +
             std::to_string(colour.blue);
    }
  }
  return "";
}

struct LauncherCase {
  const char* name;
  std::vector<std::string> arguments;  // after --headless, relative to the caller's folder
  const char* snapFolder;
  const char* video = "";  // the video the run renders, in the caller's folder
  friend void PrintTo(const LauncherCase& run, std::ostream* out) { *out << run.name; }
};

const LauncherCase kRuns[] = {
    {"separate_values",
     {"--script", "play.txt", "--snap-dir", "snaps", "--trace", "trace.txt"},
     "snaps"},
    {"joined_values", {"--script=play.txt", "--snap-dir=snaps", "--trace=trace.txt"}, "snaps"},
    {"snapshots_to_the_caller", {"--trace", "trace.txt", "--script", "play.txt"}, "."},
    {"names_with_blanks",
     {"--script", "play.txt", "--snap-dir", "my snaps", "--trace", "trace.txt"},
     "my snaps"},
#if QUORVANE_VIDEO
    {"video",
     {"--script", "play.txt", "--trace", "trace.txt", "--video", "run.mkv", "--video-scale", "1"},
     ".",
     "run.mkv"},
#endif
};

class LauncherTest : public ::testing::TestWithParam<LauncherCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(TheInstallation().install.exitStatus, 0)
        << TheInstallation().install.standardOutput << TheInstallation().install.failure;
    fs::create_directories(caller.Path() / "snaps");
    fs::create_directories(caller.Path() / "my snaps");
    ASSERT_TRUE(WriteWholeFile(caller.Path() / "play.txt", kScript));
  }
  TempFolder caller;
};

TEST_P(LauncherTest, PlaysFromThePicturesFolderWithTheCallersFiles) {
  const fs::path launcher = TheInstallation().prefix / QUORVANE_INSTALL_BINDIR / "quorvane";
  std::vector<std::string> arguments{"--headless"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const ProgramResult run = RunJoined(caller.Path(), launcher, arguments);
  ASSERT_EQ(run.exitStatus, 0) << run.standardOutput << run.failure;

  EXPECT_GT(fs::file_size(caller.Path() / "trace.txt"), 0u);
  if (*GetParam().video != '\0') {
    EXPECT_GT(fs::file_size(caller.Path() / GetParam().video), 0u);
  }
  const fs::path snaps = caller.Path() / GetParam().snapFolder;
  const std::optional<PngPicture> splash = ReadPng((snaps / "splash.png").string());
  ASSERT_TRUE(splash) << "no splash snapshot in " << snaps;
  ASSERT_EQ(splash->width, 320);
  EXPECT_EQ(FirstDifference(*splash, art::DrawSplash(), 0, 0, 200), "");
  EXPECT_EQ(FirstPaletteDifference(*splash), "");
  // The craft at column 30, row 100, above the line at row 155.
  const std::optional<PngPicture> play = ReadPng((snaps / "play.png").string());
  ASSERT_TRUE(play) << "no play snapshot in " << snaps;
  ASSERT_EQ(play->width, 320);
  EXPECT_EQ(FirstDifference(*play, art::DrawCraft(), 30, 100, 55), "");
  EXPECT_EQ(FirstPaletteDifference(*play), "");

  // The game wrote nothing beside its pictures.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       fs::directory_iterator(TheInstallation().prefix / QUORVANE_INSTALL_PICTUREDIR)) {
    ++entries;
  }
  EXPECT_EQ(entries, 5);
}

INSTANTIATE_TEST_SUITE_P(Runs, LauncherTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::testing
