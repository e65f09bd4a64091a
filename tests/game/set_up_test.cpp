/*
 * Checks SetUpGame from start to end: the sprites it cuts, the colours, screen and cursor it
 * leaves, the starting values of the game's fields, and what its two key waits show and consume.
 * The fixture writes four synthetic GIF sheets into a temporary folder and makes that the current
 * folder, so the sheets are found by bare name. Each test then queues keys on the fake host, calls
 * SetUpGame once and compares the machine and the game state with values worked out from the same
 * sheet recipes.
 */
#include "game/set_up.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "image/load_gif.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/gif_writer/gif_encoder.h"
#include "machine/keyboard.h"
#include "tests/support/fake_host.h"
#include "tests/support/screen_match.h"
#include "tests/support/temp_folder.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Each sheet is a picture whose pixel (x, y) is its mark + (x + 2y) mod 16,
// except that row 0 and column 0 hold 255, which no sprite may show. Each has
// a colour map of its own.
struct SheetRecipe {
  const char* name;
  int width;
  int height;
  std::uint8_t mark;
};

// The order matters: the sprite and size tables in the cutting test are matched to these entries
// by index, and the last entry is the one whose colours must remain. The marks lie at least 16
// apart, so no two sheets share an index inside their edges.
constexpr SheetRecipe kSheets[] = {
    {"player.gif", 120, 80, 16},
    {"bang.gif", 60, 60, 32},
    {"evilbomb.gif", 150, 110, 64},
    {"bullet.gif", 30, 30, 128},  // smaller than its 40 x 50 rectangle
};
constexpr std::uint8_t kEdgeMark = 255;
constexpr std::uint8_t kBulletBackground = 7;

// In player.gif, pixel (1, 1) is 16 + 3 = 19, its right neighbour 20 and the one below 21, so a
// cut that is one pixel off gives different values.
int SheetPixel(const SheetRecipe& sheet, int x, int y) {
  if (x == 0 || y == 0) return kEdgeMark;
  return sheet.mark + (x + 2 * y) % 16;
}

void WriteSheet(const SheetRecipe& sheet, int colourShift) {
  gif::Picture picture;
  for (int i = 0; i < 256; ++i) {
    // Wraps at 256: with a shift of 40, entry 0 and entry 64 both get level 40.
    const auto level = static_cast<std::uint8_t>((i * 4 + colourShift) & 0xFF);
    picture.colourMap.push_back({level, static_cast<std::uint8_t>(255 - level), level});
  }
  picture.background = kBulletBackground;
  picture.width = sheet.width;
  picture.height = sheet.height;
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      picture.pixels.push_back(static_cast<std::uint8_t>(SheetPixel(sheet, x, y)));
    }
  }
  const std::vector<std::uint8_t> bytes = gif::EncodeGif87a(picture);
  // The temporary stream closes at the end of this statement, so the whole sheet is written out
  // before SetUpGame reads it.
  std::ofstream(sheet.name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Runs in a folder of its own holding the four sheets.
class SetUpTest : public ::testing::Test {
 protected:
  SetUpTest() {
    home_ = fs::current_path();
    // Must come before the sheets are written, since their names are relative. The current folder
    // belongs to the whole process.
    fs::current_path(folder_.Path());
    int shift = 0;
    // The shift grows before it is passed, giving 40, 80, 120 and 160, so the four colour maps all
    // differ.
    for (const SheetRecipe& sheet : kSheets) WriteSheet(sheet, shift += 40);
    SetGraphicsMode(machine);
  }
  // Runs before the members are destroyed, so the process has left the folder by the time folder_
  // goes.
  ~SetUpTest() override { fs::current_path(home_); }

  testing::FakeHost host;
  Machine machine{host};
  GameState state;

 private:
  // A folder of its own, so that runs of this test side by side (a plain and
  // a sanitizer build) never write each other's sheets.
  testing::TempFolder folder_;
  fs::path home_;
};

TEST_F(SetUpTest, CutsEachSpriteFromItsSheetStartingAtOneOne) {
  // One key for each of the two waits.
  host.Type("kk");
  SetUpGame(machine, state);

  const Sprite* sprites[] = {&state.playerSprite, &state.bangSprite, &state.bombSprite,
                             &state.shotSprite};
  const int sizes[][2] = {{100, 60}, {40, 40}, {130, 100}, {40, 50}};
  for (int s = 0; s < 4; ++s) {
    const SheetRecipe& sheet = kSheets[s];
    SCOPED_TRACE(sheet.name);
    const Sprite& sprite = *sprites[s];
    ASSERT_EQ(sprite.Width(), sizes[s][0]);
    ASSERT_EQ(sprite.Height(), sizes[s][1]);
    for (int j = 0; j < sprite.Height(); ++j) {
      for (int i = 0; i < sprite.Width(); ++i) {
        // Only bullet.gif runs out: its sprite columns and rows 0 to 28 come from the sheet, and
        // everything from 29 on must be the background index.
        const bool onSheet = 1 + i < sheet.width && 1 + j < sheet.height;
        const int expected = onSheet ? SheetPixel(sheet, 1 + i, 1 + j) : kBulletBackground;
        ASSERT_EQ(int{sprite.At(i, j)}, expected) << "sprite pixel (" << i << ", " << j << ")";
      }
    }
  }
}

TEST_F(SetUpTest, LeavesTheLastSheetsColoursAndAClearScreenWithTheCursorHome) {
  host.Type("kk");
  SetUpGame(machine, state);

  testing::FakeHost otherHost;
  Machine bulletOnly(otherHost);
  // A machine that loads this sheet alone gives the palette to expect, so colours left over from
  // an earlier sheet would show.
  LoadGif(bulletOnly, "bullet.gif");
  EXPECT_EQ(machine.screen.palette, bulletOnly.screen.palette);
  Screen clear;
  EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, clear));
  EXPECT_EQ(machine.console.row, 1);
  EXPECT_EQ(machine.console.column, 1);
}

TEST_F(SetUpTest, GivesEveryFieldItsStartingValueButKeepsTheSpawnDelay) {
  // Values unlike the starting ones, so that a field left untouched by SetUpGame fails below.
  state.playerY = 7;
  state.playerDrawn = 1;
  state.lineColour = 200;
  state.score = 990;
  state.frameKey = "x";
  state.shots[1] = {130, 40, 1, 1};
  state.shot1Age = 9;
  state.shot2Armed = 1;
  state.wobbleOn = 1;
  state.spawnTimer = 33;
  state.spawnDelay = 45;
  state.bombs[6] = {120, 50, 1, 1};
  state.bombCount = 1;
  host.Type("kk");

  SetUpGame(machine, state);

  EXPECT_EQ(state.playerX, 30);
  EXPECT_EQ(state.playerY, 100);
  EXPECT_EQ(state.playerDrawn, 0);
  EXPECT_EQ(state.lineColour, 15);
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.frameKey, "");
  for (const Shot& shot : state.shots) {
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.drawn, 0);
  }
  EXPECT_EQ(state.shot1Age, 0);
  EXPECT_EQ(state.shot2Armed, 0);
  EXPECT_EQ(state.wobbleOn, 0);
  EXPECT_EQ(state.spawnTimer, 0);
  EXPECT_EQ(state.spawnDelay, 45);
  for (const Bomb& bomb : state.bombs) {
    EXPECT_EQ(bomb.x, 0);
    EXPECT_EQ(bomb.y, 0);
    EXPECT_EQ(bomb.alive, 0);
    EXPECT_EQ(bomb.drawn, 0);
  }
  EXPECT_EQ(state.bombCount, 0);
  // Reseeded once from 10:00:00.50 (upper bits D4F1), no roll taken.
  EXPECT_EQ(machine.random.State(), 0xD4F100u);
}

// The screen that a fresh graphics screen shows after these lines.
Screen Printed(const std::vector<const char*>& lines) {
  testing::FakeHost host;
  Machine machine(host);
  SetGraphicsMode(machine);
  for (const char* line : lines) PrintLine(machine, line);
  return machine.screen;
}

TEST_F(SetUpTest, ShowsItsLinesDuringTheFirstWaitAndTheControlsBoxDuringTheSecond) {
  host.keepScreens = true;
  host.Type("kk");
  SetUpGame(machine, state);

  // Stops the test here if a screen is missing, because both are indexed next.
  ASSERT_EQ(host.screensAtKeys.size(), 2u);
  EXPECT_TRUE(testing::SameVisiblePixels(
      host.screensAtKeys[0],
      Printed({"Loading Variables... ", "Done.", "Press anykey to load graphics... "})));
  EXPECT_TRUE(testing::SameVisiblePixels(
      host.screensAtKeys[1],
      Printed({"+---------------+", "| Controls....  |", "| A.....up      |", "| Z.....down    |",
               "| X.....Shoot   |", "| Q.....Quit    |", "+---------------+"})));
}

TEST_F(SetUpTest, EachWaitTakesOneKeyAndPassesNothingOn) {
  host.Idle(3);
  host.Type("q");  // ends the wait before the sheets load
  host.Idle(2);
  host.Type("x");  // ends the wait after the controls box
  host.Type("a");
  SetUpGame(machine, state);
  // The two waits used up q and x, so a must be the next key; a wait that took an extra key or
  // handed its own on would change this.
  EXPECT_EQ(PollKey(machine), "a");
}

}  // namespace
}  // namespace quorvane
