/*
 * Checks the emulated graphics screen: entering the mode, the default palette, lines, filled
 * boxes, direct writes to video memory and the palette registers. Most tests start from a freshly
 * cleared screen and read back pixels or raw memory. The memory is larger than the picture, so the
 * bytes behind the last visible pixel are looked at as well, to catch drawing that runs past the
 * end.
 */
#include "machine/screen.h"

#include <gtest/gtest.h>

#include "machine/default_palette.h"
#include "tests/support/screen_match.h"

namespace quorvane {
namespace {

Screen GraphicsScreen() {
  Screen screen;
  EnterGraphicsMode(screen);
  return screen;
}

TEST(GraphicsMode, FirstEntryClearsAndLoadsTheDefaultPaletteLaterOnesChangeNothing) {
  Screen screen;
  // The memory and one palette entry get foreign values first, so that clearing and loading can be
  // seen to happen.
  screen.memory.fill(7);
  screen.palette[3] = {1, 2, 3};
  EXPECT_TRUE(EnterGraphicsMode(screen));
  EXPECT_EQ(screen.memory[0], 0);
  EXPECT_EQ(screen.memory[65535], 0);
  EXPECT_EQ(screen.palette, DefaultPalette());

  screen.memory[100] = 9;
  screen.palette[5] = {4, 5, 6};
  EXPECT_FALSE(EnterGraphicsMode(screen));
  EXPECT_EQ(screen.memory[100], 9);
  // The extra parentheses keep the commas in the braces from being read as separate macro
  // arguments.
  EXPECT_EQ((screen.palette[5]), (PaletteEntry{4, 5, 6}));
}

struct PaletteCase {
  int entry;
  PaletteEntry colour;
};

TEST(DefaultPalette, ColoursGreysRingsAndBlacks) {
  const PaletteCase cases[] = {
      {0, {0, 0, 0}},     {1, {0, 0, 42}},     {6, {42, 21, 0}},    {7, {42, 42, 42}},
      {8, {21, 21, 21}},  {15, {63, 63, 63}},  {16, {0, 0, 0}},     {17, {5, 5, 5}},
      {23, {24, 24, 24}}, {31, {63, 63, 63}},  {32, {0, 0, 63}},    {33, {16, 0, 63}},
      {36, {63, 0, 63}},  {40, {63, 0, 0}},    {44, {63, 63, 0}},   {48, {0, 63, 0}},
      {52, {0, 63, 63}},  {55, {0, 16, 63}},   {56, {31, 31, 63}},  {80, {45, 45, 63}},
      {104, {0, 0, 28}},  {115, {28, 21, 0}},  {128, {14, 14, 28}}, {176, {0, 0, 16}},
      {200, {8, 8, 16}},  {224, {11, 11, 16}}, {230, {16, 11, 13}}, {247, {11, 12, 16}},
      {248, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultPalette()[c.entry], c.colour) << "entry " << c.entry;
  }
}

TEST(ColourIndex, LowEightBitsAndMinusOneForTheForeground) {
  // 271 is 256 + 15 and gives 15, and -2 gives 254. By the same rule -1 would give 255, but it
  // stands for the foreground colour 15.
  const std::pair<std::int16_t, int> cases[] = {{15, 15}, {271, 15},  {-2, 254}, {-1, 15},
                                                {0, 0},   {255, 255}, {256, 0},  {-256, 0}};
  for (const auto& [colour, index] : cases) EXPECT_EQ(ColourIndex(colour), index) << colour;
}

TEST(DrawLine, HorizontalLineSetsExactlyItsOnScreenPixels) {
  Screen screen = GraphicsScreen();
  // The end point x = 320 is one past the last column, 319, and must be cut off.
  DrawLine(screen, 1, 4, 320, 4, 15);
  EXPECT_EQ(screen.Pixel(0, 4), 0);
  for (int x = 1; x < kScreenWidth; ++x) ASSERT_EQ(screen.Pixel(x, 4), 15) << x;
  EXPECT_EQ(screen.Pixel(1, 3), 0);
  EXPECT_EQ(screen.Pixel(1, 5), 0);
  EXPECT_EQ(screen.memory[kVisibleBytes], 0);  // nothing spilled past the last column
}

TEST(DrawLine, OffScreenPartsAreCutAwayWithoutError) {
  Screen screen = GraphicsScreen();
  const Screen blank = screen;
  DrawLine(screen, -50, 250, 400, 250, 9);  // wholly below the screen
  DrawLine(screen, -10, -5, -10, 300, 9);   // wholly left of it
  EXPECT_TRUE(testing::SameVisiblePixels(screen, blank));
  EXPECT_EQ(screen.memory[65535], 0);

  // On the last row, column 320 would be byte 199 x 320 + 320 = 64000, the first one behind the
  // picture. An uncut line would show there.
  DrawLine(screen, 315, 199, 330, 199, 9);  // runs off the right edge on the last row
  for (int x = 315; x < 320; ++x) EXPECT_EQ(screen.Pixel(x, 199), 9);
  EXPECT_EQ(screen.memory[kVisibleBytes], 0);

  DrawLine(screen, 5, -3, 5, 2, 9);  // vertical, entering from above
  for (int y = 0; y <= 2; ++y) EXPECT_EQ(screen.Pixel(5, y), 9);
  EXPECT_EQ(screen.Pixel(5, 3), 0);
}

struct BoxCase {
  const char* name;
  std::int16_t x1, y1, x2, y2;
  // With -1 on all four sides, x <= right is false for every column, so no pixel counts as inside.
  int left, top, right, bottom;  // the expected filled rectangle, -1 for none
};

TEST(FillBox, CornersInAnyOrderClippedToTheScreen) {
  const BoxCase cases[] = {
      {"whole screen", 0, 0, 319, 199, 0, 0, 319, 199},
      {"whole screen, corners swapped", 319, 199, 0, 0, 0, 0, 319, 199},
      {"mixed corners", 30, 2, 10, 8, 10, 2, 30, 8},
      {"over every edge", -5, -5, 400, 300, 0, 0, 319, 199},
      {"single pixel", 7, 9, 7, 9, 7, 9, 7, 9},
      {"off the screen", 320, 0, 400, 199, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    Screen screen = GraphicsScreen();
    // Colour 271 is reduced to its low eight bits, hence the 15 expected below.
    FillBox(screen, c.x1, c.y1, c.x2, c.y2, 271);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        ASSERT_EQ(screen.Pixel(x, y), inside ? 15 : 0)
            << c.name << " at (" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(screen.memory[kVisibleBytes], 0) << c.name;
  }
}

TEST(PokeVideo, SixteenBitOffsetsAndLowEightBits) {
  Screen screen = GraphicsScreen();
  // Offset 63999 is 199 x 320 + 319, the last visible pixel. Of 0x1A7 only the low byte 0xA7 is
  // stored.
  PokeVideo(screen, 63999, 0x1A7);
  EXPECT_EQ(screen.Pixel(319, 199), 0xA7);
  const Screen before = screen;
  // Offsets from 64000 up are stored too, but they lie behind the picture and must not change a
  // visible pixel.
  PokeVideo(screen, 64000, 5);
  EXPECT_TRUE(testing::SameVisiblePixels(screen, before));
  EXPECT_EQ(screen.memory[64000], 5);
  PokeVideo(screen, 65535, 6);
  EXPECT_EQ(screen.memory[65535], 6);
}

TEST(Dac, SixWritesAfterAnIndexSetTwoEntriesAndTheThirdKeepsItsColour) {
  Screen screen = GraphicsScreen();
  WriteDacIndex(screen, 0);
  // Three writes make one entry, in the order red, green, blue, and the index then moves on. The
  // values 4 and 5 are thus held back until the 6 arrives.
  for (std::uint8_t v : {1, 2, 3, 4, 5}) WriteDacData(screen, v);
  EXPECT_EQ(screen.palette[0], (PaletteEntry{1, 2, 3}));
  EXPECT_EQ(screen.palette[1], DefaultPalette()[1]) << "an entry changes once all three are in";
  WriteDacData(screen, 6);
  EXPECT_EQ(screen.palette[1], (PaletteEntry{4, 5, 6}));
  EXPECT_EQ(screen.palette[2], DefaultPalette()[2]);

  WriteDacIndex(screen, 255);
  // The fourth value, 7, starts another entry that is never completed. Setting the index to 9 has
  // to drop it, or entry 9 would become 7, 10, 11.
  for (std::uint8_t v : {63, 62, 61, 7}) WriteDacData(screen, v);
  EXPECT_EQ(screen.palette[255], (PaletteEntry{63, 62, 61}));
  WriteDacIndex(screen, 9);  // a new index starts again at red
  for (std::uint8_t v : {10, 11, 12}) WriteDacData(screen, v);
  EXPECT_EQ(screen.palette[9], (PaletteEntry{10, 11, 12}));
  // Entry 0 still has the colour from the first writes, so the lone 7 after entry 255 changed
  // nothing there.
  EXPECT_EQ(screen.palette[0], (PaletteEntry{1, 2, 3}));
}

TEST(Palette, SixBitComponentsWidenToEightBitsRounded) {
  struct Case {
    std::uint8_t sixBits, eightBits;
  };
  // v x 255 / 63: 1 -> 4.05, 31 -> 125.48, 32 -> 129.52, 62 -> 250.95.
  constexpr Case kCases[] = {{0, 0},    {1, 4},    {21, 85},  {31, 125},
                             {32, 130}, {42, 170}, {62, 251}, {63, 255}};
  // The plus sign turns the byte into an int, so that a failure prints a number and not a
  // character.
  for (const Case& c : kCases) EXPECT_EQ(EightBitComponent(c.sixBits), c.eightBits) << +c.sixBits;
}

}  // namespace
}  // namespace quorvane
