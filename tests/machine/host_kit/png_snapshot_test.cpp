/*
 * Writes a screen with a known pattern as a PNG, reads it back and compares size, format, palette
 * and every pixel. The other tests cover a folder that is missing and a link that sits at the
 * temporary name. The picture is built under the final name plus ".tmp", so each test also checks
 * that nothing is left there.
 */
#include "machine/host_kit/png_snapshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "tests/support/png_picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace quorvane {
namespace {

Screen PatternedScreen() {
  Screen screen;
  EnterGraphicsMode(screen);
  for (int y = 0; y < kScreenHeight; ++y) {
    // Each row starts 3 higher than the one above, so a wrong row length or swapped coordinates
    // shows up as a mismatch.
    for (int x = 0; x < kScreenWidth; ++x) screen.memory[y * kScreenWidth + x] = (x + 3 * y) & 0xFF;
  }
  // Memory past the visible part gets a constant, so that a writer reading from there would break
  // the pattern.
  for (int offset = kVisibleBytes; offset < kScreenMemoryBytes; ++offset)
    screen.memory[offset] = 77;
  screen.palette[0] = {0, 63, 1};
  screen.palette[1] = {21, 42, 31};
  screen.palette[2] = {32, 0, 63};
  screen.palette[255] = {63, 62, 0};
  return screen;
}

TEST(PngSnapshot, HoldsTheIndicesOfTheVisibleScreenAndTheWholePalette) {
  testing::TempFolder folder;
  const Screen screen = PatternedScreen();
  std::string failure;
  ASSERT_TRUE(WritePngSnapshot(screen, folder.File("shot.png"), failure)) << failure;
  EXPECT_FALSE(std::filesystem::exists(folder.File("shot.png.tmp")));

  const auto picture = testing::ReadPng(folder.File("shot.png"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 320);
  EXPECT_EQ(picture->height, 200);
  EXPECT_EQ(picture->bitDepth, 8);
  EXPECT_EQ(picture->colourType, PNG_COLOR_TYPE_PALETTE);

  ASSERT_EQ(picture->palette.size(), 256u);
  using Colour = std::array<std::uint8_t, 3>;
  // Palette levels run from 0 to 63 and are scaled to 0 to 255, to the nearest value: 63 gives
  // 255, 1 gives 4, and 32 gives 130 because 32 * 255 / 63 is about 129.5.
  EXPECT_EQ(picture->palette[0], (Colour{0, 255, 4}));
  EXPECT_EQ(picture->palette[1], (Colour{85, 170, 125}));
  EXPECT_EQ(picture->palette[2], (Colour{130, 0, 255}));
  EXPECT_EQ(picture->palette[15], (Colour{255, 255, 255}));  // the default palette's white
  EXPECT_EQ(picture->palette[255], (Colour{255, 251, 0}));

  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(picture->At(x, y), (x + 3 * y) & 0xFF)
          << "first difference at (" << x << ", " << y << ")";
    }
  }
}

TEST(PngSnapshot, AFolderThatDoesNotExistIsReportedAndNothingIsLeft) {
  testing::TempFolder folder;
  std::string failure;
  EXPECT_FALSE(WritePngSnapshot(PatternedScreen(), folder.File("missing/shot.png"), failure));
  EXPECT_NE(failure.find("missing/shot.png.tmp"), std::string::npos) << failure;
  // The missing folder must not have been created either.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Whatever is at the partial file's name, a link to another file or a file
// left by a killed run, is replaced, not written through.
TEST(PngSnapshot, ALinkAtThePartialNameIsNotFollowed) {
  testing::TempFolder folder;
  const std::string victim = folder.File("victim.txt");
  ASSERT_TRUE(testing::WriteWholeFile(victim, "not a picture\n"));
  std::filesystem::create_symlink(victim, folder.File("shot.png.tmp"));
  std::string failure;
  ASSERT_TRUE(WritePngSnapshot(PatternedScreen(), folder.File("shot.png"), failure)) << failure;
  EXPECT_EQ(testing::ReadWholeFile(victim), "not a picture\n");
  // symlink_status looks at the name itself. A plain status would follow a link and report the
  // victim as a regular file.
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.File("shot.png"))));
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::symlink_status(folder.File("shot.png.tmp"))));
  EXPECT_TRUE(testing::ReadPng(folder.File("shot.png")).has_value());
}

}  // namespace
}  // namespace quorvane
