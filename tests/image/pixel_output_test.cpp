#include "image/pixel_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/image/decode_fixture.h"

namespace quorvane::testing {
namespace {

class PixelOutputTest : public ::testing::Test {
 protected:
  PixelOutputTest() { screen.memory.fill(kUntouched); }

  // Emits pixels 1, 2, 3, ... through a cursor on the image.
  PixelCursor Emit(const ImageDescriptor& image, int count) {
    PixelCursor cursor = StartCursor(image);
    for (int i = 1; i <= count; ++i) EmitPixel(cursor, screen, i);
    return cursor;
  }

  Screen screen;
};

struct PlacementCase {
  const char* name;
  ImageDescriptor image;
  int pixels;
  std::vector<std::pair<int, int>> stores;  // screen memory offset, pixel number
  std::vector<int> untouched;               // offsets left alone
};

// Only columns from 320 on are dropped; everything else lands where RowBase +
// Column, cut to 16 bits, points.
TEST_F(PixelOutputTest, PixelsLandAtRowBasePlusColumnClippedOnlyAtColumn320) {
  const PlacementCase cases[] = {
      {"columns 320 and 321 dropped but counted",
       Image(318, 0, 4, 2),
       8,
       {{318, 1}, {319, 2}, {638, 5}, {639, 6}},
       {320, 640}},
      {"a negative column falls on the row above's right end",
       Image(-2, 1, 4, 1),
       4,
       {{318, 1}, {319, 2}, {320, 3}, {321, 4}},
       {317, 322}},
      {"a row above the screen goes to the hidden memory",
       Image(5, -1, 2, 1),
       2,
       {{65216 + 5, 1}, {65216 + 6, 2}},
       {5, 6}},
      {"row 204 wraps past 65535 to the top of the screen",
       Image(300, 204, 2, 1),
       2,
       {{65280 + 300 - 65536, 1}, {65280 + 301 - 65536, 2}},
       {300}},
      {"column 319 of row 199 is the last shown pixel",
       Image(319, 199, 1, 2),
       2,
       {{63999, 1}, {64319, 2}},
       {}},
      {"low 8 bits of the value",
       Image(0, 0, 300, 1),
       258,
       {{255, 256 % 256}, {256, 257 % 256}},
       {}},
  };
  for (const PlacementCase& c : cases) {
    screen.memory.fill(kUntouched);
    Emit(c.image, c.pixels);
    for (auto [offset, pixel] : c.stores) {
      EXPECT_EQ(screen.memory[offset], pixel) << c.name << ", offset " << offset;
    }
    for (int offset : c.untouched) {
      EXPECT_EQ(screen.memory[offset], kUntouched) << c.name << ", offset " << offset;
    }
  }
}

TEST_F(PixelOutputTest, AnImageOfWidthZeroNeverEndsARow) {
  const PixelCursor cursor = Emit(Image(0, 7, 0, 10), 1000);
  EXPECT_EQ(cursor.Row, 7);
  EXPECT_EQ(cursor.Column, 1000);
  EXPECT_EQ(screen.Pixel(319, 7), 320 % 256);
  EXPECT_EQ(screen.Pixel(0, 8), kUntouched);  // columns past 319 are not stored
}

TEST_F(PixelOutputTest, MovingPastRow199SetsOffScreen) {
  PixelCursor cursor = StartCursor(Image(0, 198, 2, 5));
  NextRow(cursor);
  EXPECT_FALSE(cursor.OffScreen);
  NextRow(cursor);
  EXPECT_EQ(cursor.Row, 200);
  EXPECT_TRUE(cursor.OffScreen);
}

// An interlaced image whose first pass reaches row 206 and whose second pass
// starts above row 200: once off the screen, the cursor stays off.
TEST_F(PixelOutputTest, OffScreenStaysSetWhenANewPassComesBackUp) {
  PixelCursor cursor = StartCursor(Image(0, 190, 1, 20, true));
  NextRow(cursor);
  EXPECT_FALSE(cursor.OffScreen);
  NextRow(cursor);
  EXPECT_EQ(cursor.Row, 206);
  EXPECT_TRUE(cursor.OffScreen);
  NextRow(cursor);  // 214 is past the image's bottom (210): the second pass starts at 194
  EXPECT_EQ(cursor.Row, 194);
  EXPECT_TRUE(cursor.OffScreen);
}

struct InterlaceCase {
  int height;
  int rowsEmitted;
  std::vector<int> rows;  // screen row of each emitted row, the image at Top = 20
};

// Passes start at rows 0, 4, 2 and 1 and step 8, 8, 4 and 2; a pass that an
// image under five rows high leaves empty is passed over, and after the last
// pass further rows go on two apart.
TEST_F(PixelOutputTest, InterlacedRowsOfShortImagesFillTheImageExactly) {
  const InterlaceCase cases[] = {
      {1, 1, {20}},
      {2, 2, {20, 21}},
      {3, 3, {20, 22, 21}},
      {4, 4, {20, 22, 21, 23}},
      {5, 7, {20, 24, 22, 21, 23, 25, 27}},
      {9, 9, {20, 28, 24, 22, 26, 21, 23, 25, 27}},
  };
  for (const InterlaceCase& c : cases) {
    screen.memory.fill(kUntouched);
    Emit(Image(0, 20, 1, c.height, true), c.rowsEmitted);
    for (int k = 0; k < c.rowsEmitted; ++k) {
      EXPECT_EQ(screen.Pixel(0, c.rows[k]), k + 1) << "height " << c.height << ", row " << k;
    }
  }
}

}  // namespace
}  // namespace quorvane::testing
