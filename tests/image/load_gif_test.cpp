/*
 * Runs LoadGif on files written to a temporary folder and checks the screen memory, the palette,
 * the text printed and whether the program ended. A test puts its files, queues any keys the load
 * will ask for, and then calls Ends, which turns a ProgramEnd into a bool. Files come from the
 * encoder when the picture matters, and from a GifLayout with hand-written codes when the file has
 * to be odd. The fixture's machine lives for a whole test, so consecutive loads see the screen
 * mode, pixels and palette left by the earlier ones.
 */
#include "image/load_gif.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "machine/default_palette.h"
#include "machine/graphics.h"
#include "machine/program_end.h"
#include "tests/support/fake_host.h"
#include "tests/support/keys.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_cells_check.h"
#include "tools/gif_writer/code_stream.h"
#include "tools/gif_writer/gif_encoder.h"
#include "tools/gif_writer/gif_layout.h"
#include "tools/gif_writer/sub_blocks.h"

namespace quorvane {
namespace {

using testing::CellsShow;

using Bytes = std::vector<std::uint8_t>;

// A picture of the given size whose pixel (x, y) is (x + 2y) % 4, on a
// four-entry map, over background 3.
gif::Picture Pattern(int left, int top, int width, int height) {
  gif::Picture picture;
  picture.colourMap = {{{0, 0, 0}}, {{40, 80, 120}}, {{200, 100, 0}}, {{255, 255, 255}}};
  picture.background = 3;
  picture.left = left;
  picture.top = top;
  picture.width = width;
  picture.height = height;
  // Each row is the one above shifted by two: 0 1 2 3, then 2 3 0 1. A row drawn one line too high
  // or too low therefore shows.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.pixels.push_back(static_cast<std::uint8_t>((x + 2 * y) % 4));
  }
  return picture;
}

// A one-pixel picture over a background of the given index: tells files apart.
Bytes Marked(std::uint8_t background) {
  // The one pixel sits at (0, 0), so any other place on the screen, such as (5, 5), shows the
  // mark.
  gif::Picture picture = Pattern(0, 0, 1, 1);
  picture.background = background;
  return gif::EncodeGif87a(picture);
}

// Loads run inside a fresh folder that is also the current directory, as the
// game's pictures are named relative to it.
class LoadGifTest : public ::testing::Test {
 protected:
  // The old folder is saved before the change. The destructor's body goes back to it before the
  // members are destroyed, so the process is no longer inside folder_ when that goes.
  LoadGifTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~LoadGifTest() override { std::filesystem::current_path(previous_); }

  void Put(const std::string& name, const Bytes& bytes) {
    // A bare name has an empty parent path, which names no folder to create, so "." takes its
    // place; "pics.d/main" creates pics.d.
    std::filesystem::create_directories(std::filesystem::path(name).parent_path().empty()
                                            ? "."
                                            : std::filesystem::path(name).parent_path());
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Whether the load ended the program.
  bool Ends(const std::string& name) {
    // Only ProgramEnd is caught; any other exception goes on to fail the test.
    try {
      LoadGif(machine, name);
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 0);
      return true;
    }
    return false;
  }

  // Declared before machine, which is initialised with it: members are set up in the order of
  // declaration.
  testing::FakeHost host;
  Machine machine{host};

 private:
  testing::TempFolder folder_;
  std::filesystem::path previous_;
};

struct NameCase {
  const char* name;
  const char* opened;  // the file that must be read
};

TEST_F(LoadGifTest, ANameWithoutADotGetsGifAppended) {
  // Each file has its own mark, so the pixel tells which was read: 2 would mean that "main" was
  // opened without its extension, 0 that "pics.d/main" was given one.
  Put("main.gif", Marked(1));
  Put("main", Marked(2));
  Put("pics.d/main", Marked(3));
  Put("pics.d/main.gif", Marked(0));
  // The dot in the folder name "pics.d" is enough for the last name to be used as it is.
  const NameCase cases[] = {
      {"main", "main.gif"}, {"main.gif", "main.gif"}, {"pics.d/main", "pics.d/main"}};
  for (const NameCase& c : cases) {
    ASSERT_FALSE(Ends(c.name)) << c.name;
    const int expected = c.opened == std::string("main.gif") ? 1 : 3;
    EXPECT_EQ(machine.screen.Pixel(5, 5), expected) << c.name;
  }
}

TEST_F(LoadGifTest, AnEmptyNameAsksForOne) {
  // The typed name follows the same rule as a given one: "player" opens player.gif.
  Put("player.gif", Marked(2));
  host.Type(keys::Text("player"));
  host.Type({keys::kEnter});
  ASSERT_FALSE(Ends(""));
  // rfind from position 0 can only match at the start, so this tests a prefix.
  EXPECT_EQ(host.startupText.rfind("GIF file? player", 0), 0u) << host.startupText;
  EXPECT_EQ(machine.screen.Pixel(5, 5), 2);
}

TEST_F(LoadGifTest, AnEmptyAnswerEndsTheProgramWithoutAMessage) {
  host.Type({keys::kEnter});
  EXPECT_TRUE(Ends(""));
  EXPECT_EQ(host.startupText, "GIF file? \n");
  // Nothing was opened or created under an empty name.
  EXPECT_TRUE(std::filesystem::is_empty("."));
  EXPECT_FALSE(machine.screen.graphicsMode);
}

// The program's end names the missing file, for the program to say where it
// looked; a file refused for what it holds is named by nobody.
TEST_F(LoadGifTest, AMissingFileIsRefusedAsEmptyAndNotCreated) {
  Put("empty.gif", {});
  const struct {
    const char* name;
    const char* missingFile;
  } cases[] = {{"bang", "bang.gif"}, {"empty.gif", ""}};
  // Both files print the same line; only missingFile tells them apart, and it holds the name with
  // its extension added.
  for (const auto& c : cases) {
    // The text builds up over the loads, so it has to start empty for the exact comparison below.
    host.startupText.clear();
    try {
      LoadGif(machine, c.name);
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 0) << c.name;
      EXPECT_EQ(end.missingFile, c.missingFile) << c.name;
    }
    EXPECT_EQ(host.startupText, "Not a GIF87a file.\n") << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists("bang.gif"));
}

TEST_F(LoadGifTest, AMissingDirectoryStopsWithPathNotFound) {
  // The key must be set before the load, since Ends returns only after the stop is over. A missing
  // folder stops with an error, unlike a missing file, which reads as empty.
  host.AnswerStop(keys::Char('k'));
  EXPECT_TRUE(Ends("nowhere/main.gif"));
  EXPECT_NE(host.startupText.find("Path not found in module QUORVANE at address 1F3A:2D17"),
            std::string::npos)
      << host.startupText;
  EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

struct RefusalCase {
  const char* name;
  void (*spoil)(gif::GifLayout&);
  const char* message;
};

// A sound one-pixel file for tests to alter. With a minimum code size of 2, codes are 3 bits wide,
// 4 clears the table and 5 ends the data, so the raster says clear, pixel 1, end.
gif::GifLayout GoodLayout() {
  gif::GifLayout layout;
  layout.screenFlags = 0x80;
  layout.colourMap = {0, 0, 0, 255, 255, 255};
  layout.width = 1;
  layout.height = 1;
  layout.minimumCodeSize = 2;
  gif::CodeStream codes;
  codes.Put(4, 3).Put(1, 3).Put(5, 3);
  layout.raster = gif::SubBlocks(codes.Bytes());
  return layout;
}

// Every refusal comes before the mode switch: on the first load the line goes
// to the start-up text screen, which stays.
TEST_F(LoadGifTest, RefusedFilesPrintTheirLineOnTheTextScreen) {
  const RefusalCase cases[] = {
      {"GIF89a", [](gif::GifLayout& l) { l.signature = "GIF89a"; }, "Not a GIF87a file."},
      {"reserved byte", [](gif::GifLayout& l) { l.reserved = 0x40; }, "Bad screen descriptor."},
      {"trailer first", [](gif::GifLayout& l) { l.blocks = {0x3B}; }, "Unknown extension type."},
      {"local map", [](gif::GifLayout& l) { l.imageFlags = 0x81; },
       "Can't handle local colormaps."},
  };
  for (const RefusalCase& c : cases) {
    gif::GifLayout layout = GoodLayout();
    c.spoil(layout);
    // Overwrites the file of the case before. The machine is shared as well, and each message
    // lands on the start-up screen only because no earlier case switched the mode.
    Put("bad.gif", gif::Serialize(layout));
    host.startupText.clear();
    EXPECT_TRUE(Ends("bad")) << c.name;
    EXPECT_EQ(host.startupText, std::string(c.message) + "\n") << c.name;
    EXPECT_FALSE(machine.screen.graphicsMode) << c.name;
  }
}

TEST_F(LoadGifTest, ALaterRefusalPrintsOnThePictureAsItStands) {
  Put("main.gif", gif::EncodeGif87a(Pattern(0, 0, 320, 200)));
  gif::GifLayout layout = GoodLayout();
  layout.imageFlags = 0x80;
  Put("local.gif", gif::Serialize(layout));
  ASSERT_FALSE(Ends("main"));
  // A full copy, taken between the two loads, to compare with what the refused one leaves.
  const Screen before = machine.screen;

  EXPECT_TRUE(Ends("local"));
  EXPECT_TRUE(CellsShow(machine.screen, 1, 1, "Can't handle local colormaps."));
  EXPECT_EQ(machine.screen.palette, before.palette);
  // The message stands in text row 1, which covers pixel rows 0 to 7; everything below must be
  // unchanged.
  for (int y = 8; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(machine.screen.Pixel(x, y), before.Pixel(x, y))
          << "first difference at (" << x << ", " << y << ")";
    }
  }
}

TEST_F(LoadGifTest, TheMapBecomesSixBitPaletteEntriesAfterTheModeSwitch) {
  gif::Picture picture = Pattern(0, 0, 1, 1);
  picture.colourMap = {{{255, 3, 4}}, {{128, 252, 7}}};
  picture.pixels = {0};
  picture.background = 1;
  Put("main.gif", gif::EncodeGif87a(picture));
  ASSERT_FALSE(Ends("main"));
  // Eight bits become six by dropping the lowest two: 255 gives 63, 3 gives 0, 4 gives 1, 128
  // gives 32. Entries past the file's two are the default ones, which the mode switch sets; a map
  // stored before the switch would be lost.
  Palette expected = DefaultPalette();
  expected[0] = {63, 0, 1};
  expected[1] = {32, 63, 1};
  EXPECT_EQ(machine.screen.palette, expected);
}

TEST_F(LoadGifTest, EntriesThatTheMapDoesNotReachKeepTheirColours) {
  gif::Picture four = Pattern(0, 0, 1, 1);
  Put("four.gif", gif::EncodeGif87a(four));
  gif::Picture two = Pattern(0, 0, 1, 1);
  two.colourMap = {{{4, 8, 12}}, {{16, 20, 24}}};
  two.background = 0;
  Put("two.gif", gif::EncodeGif87a(two));
  // Without bit 7 the flags announce no map, whatever size the low bits give, so this load must
  // leave the palette alone.
  gif::GifLayout none = GoodLayout();
  none.screenFlags = 0x07;
  none.colourMap.clear();
  Put("none.gif", gif::Serialize(none));

  ASSERT_FALSE(Ends("four"));
  ASSERT_FALSE(Ends("two"));
  // Entries 0 and 1 come from the second file (4, 8, 12 become 1, 2, 3), entries 2 and 3 still
  // from the first (200, 100, 0 became 50, 25, 0). The order of the loads matters.
  Palette expected = DefaultPalette();
  expected[0] = {1, 2, 3};
  expected[1] = {4, 5, 6};
  expected[2] = {50, 25, 0};
  expected[3] = {63, 63, 63};
  EXPECT_EQ(machine.screen.palette, expected);
  ASSERT_FALSE(Ends("none"));
  EXPECT_EQ(machine.screen.palette, expected);
}

// The screen the loader must leave: the background everywhere, the pattern in
// the image's rectangle.
Screen PatternOnBackground(int left, int top, int width, int height) {
  Screen screen;
  // The memory past the visible bytes stays 0, so the comparison also catches a loader that writes
  // below the last row.
  screen.memory.fill(0);
  for (int i = 0; i < kVisibleBytes; ++i) screen.memory[i] = 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Nothing is clipped here, so the rectangle must fit the screen. For a picture at (10, 20)
      // the first pixel goes to 20 * 320 + 10 = 6410.
      screen.memory[(top + y) * kScreenWidth + left + x] =
          static_cast<std::uint8_t>((x + 2 * y) % 4);
    }
  }
  return screen;
}

::testing::AssertionResult SameMemory(const Screen& expected, const Screen& actual) {
  // Compares all of the screen memory, not just the visible part; a difference beyond it is
  // reported with a y of 200 or more.
  for (int i = 0; i < kScreenMemoryBytes; ++i) {
    if (expected.memory[i] != actual.memory[i]) {
      return ::testing::AssertionFailure()
             << "first difference at (" << i % kScreenWidth << ", " << i / kScreenWidth
             << "): expected " << int{expected.memory[i]} << ", got " << int{actual.memory[i]};
    }
  }
  return ::testing::AssertionSuccess();
}

struct PlacementCase {
  const char* name;
  int screenWidth;
  int screenHeight;
  bool interlaced;
};

TEST_F(LoadGifTest, ASmallPictureShowsTheBackgroundAllAroundIt) {
  // The expected screen is the same for all three: the declared screen size has no effect on what
  // is drawn, and neither have interlacing or the extensions.
  const PlacementCase cases[] = {
      {"declared 320 x 200", 320, 200, false},
      {"declared 640 x 480", 640, 480, false},
      {"declared 0 x 0, interlaced", 0, 0, true},
  };
  for (const PlacementCase& c : cases) {
    gif::Picture picture = Pattern(10, 20, 37, 13);
    picture.screenWidth = c.screenWidth;
    picture.screenHeight = c.screenHeight;
    picture.interlaced = c.interlaced;
    picture.extensions = {{0xFE, {'x'}}, {0x01, {}}, {0xFF, Bytes(300, 7)}};
    Put("small.gif", gif::EncodeGif87a(picture));
    ASSERT_FALSE(Ends("small")) << c.name;
    EXPECT_TRUE(SameMemory(PatternOnBackground(10, 20, 37, 13), machine.screen)) << c.name;
  }
}

TEST_F(LoadGifTest, AWidePictureShowsItsFirst320Columns) {
  // The last 80 pixels of each row must be dropped, not carried on. If they were, column 320 of
  // row 2, with value 0, would land at the start of row 3, where the background 3 belongs.
  Put("wide.gif", gif::EncodeGif87a(Pattern(0, 0, 400, 3)));
  ASSERT_FALSE(Ends("wide"));
  EXPECT_TRUE(SameMemory(PatternOnBackground(0, 0, 320, 3), machine.screen));
}

TEST_F(LoadGifTest, ACodeAboveNextCodeEndsTheLoadQuietly) {
  gif::GifLayout layout = GoodLayout();
  gif::CodeStream codes;
  // After the clear code and the first pixel, the next free code is 6, as 4 and 5 are taken. Code
  // 6 could still be decoded, but 7 refers to a string that cannot exist yet.
  codes.Put(4, 3).Put(1, 3).Put(7, 3);
  layout.width = 2;
  layout.raster = gif::SubBlocks(codes.Bytes());
  Put("odd.gif", gif::Serialize(layout));
  // The load returns normally: no message and no program end, just the pixel decoded so far.
  ASSERT_FALSE(Ends("odd"));
  EXPECT_EQ(machine.screen.Pixel(0, 0), 1);
  EXPECT_EQ(machine.screen.Pixel(1, 0), 0);  // the background
  EXPECT_TRUE(host.startupText.empty());
}

// 100 x 60 with every pixel's code but no end code: the picture is drawn whole,
// then the stop's lines go over its top rows.
TEST_F(LoadGifTest, RasterDataWithoutItsEndCodeStopsWithIllegalFunctionCall) {
  gif::GifLayout layout = GoodLayout();
  layout.colourMap = {0, 0, 0, 40, 80, 120, 200, 100, 0, 255, 255, 255};
  // Low bits of 1 mean 2^2 = 4 entries, matching the twelve map bytes above.
  layout.screenFlags = 0x81;
  layout.background = 3;
  layout.width = 100;
  layout.height = 60;
  gif::CodeStream codes;
  for (int y = 0; y < 60; ++y) {
    // A clear code before every pixel keeps the codes 3 bits wide, so the values 0 to 3 can be
    // written directly.
    for (int x = 0; x < 100; ++x) codes.Put(4, 3).Put((x + 2 * y) % 4, 3);
  }
  layout.raster = gif::SubBlocks(codes.Bytes());
  Put("cut.gif", gif::Serialize(layout));
  host.AnswerStop(keys::Char('k'));

  EXPECT_TRUE(Ends("cut"));
  // This text is exactly 40 characters, a full text row, so the address goes on in the next row,
  // beginning with its space.
  EXPECT_TRUE(CellsShow(machine.screen, 2, 1, "Illegal function call in module QUORVANE"));
  EXPECT_TRUE(CellsShow(machine.screen, 3, 1, " at address 1F3A:2F6A"));
  EXPECT_EQ(host.restores, 1);
  // Starts well below the stop's text, whose rows 2 and 3 cover pixel rows 8 to 23.
  for (int y = 40; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(machine.screen.Pixel(x, y), (x + 2 * y) % 4)
          << "first difference at (" << x << ", " << y << ")";
    }
  }
  // Just right of the picture's last row: still the background.
  EXPECT_EQ(machine.screen.Pixel(100, 59), 3);
}

}  // namespace
}  // namespace quorvane
