#include "image/pixel_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/image/decode_fixture.h"
#include "tests/support/screen_match.h"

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

// Width 0 at row 7: the row ends when the 16-bit column has come round to 0
// again, 65536 pixels on. Columns -2240 to -1 land on offsets 0 to 2239.
TEST_F(PixelOutputTest, AStringOnARowOfWidthZeroWrapsTheColumnRound) {
  std::vector<std::int16_t> stack(65539);
  for (std::size_t i = 0; i < stack.size(); ++i) {
    stack[stack.size() - 1 - i] = static_cast<std::int16_t>(i & 0xFF);  // pixel i comes out i-th
  }
  PixelCursor cursor = StartCursor(Image(0, 7, 0, 10));
  EmitPixels(cursor, screen, stack.data(), static_cast<int>(stack.size()));
  EXPECT_EQ(screen.Pixel(5, 7), 5);
  EXPECT_EQ(screen.memory[0], 64);  // column -2240, pixel 63296
  EXPECT_EQ(screen.Pixel(319, 6), 255);
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(screen.Pixel(column, 8), column < 3 ? column : kUntouched) << "column " << column;
  }
  EXPECT_EQ(cursor.Row, 8);
  EXPECT_EQ(cursor.Column, 3);
}

struct RunCase {
  const char* name;
  ImageDescriptor image;
  int pixels;
};

// Emitting a string in runs leaves the screen and the cursor exactly as
// emitting it pixel by pixel does, also where rows and columns wrap.
TEST_F(PixelOutputTest, RunsOfPixelsMatchPixelByPixel) {
  const RunCase cases[] = {
      {"wide rows from a negative column", Image(-40, 3, 400, 9), 4000},
      {"width 0", Image(5, 2, 0, 3), 70000},
      {"negative width", Image(10, 4, -3, 3), 140000},
      {"columns that wrap at 16 bits", Image(32760, 1, 20, 5), 300},
      {"short interlaced image", Image(300, 190, 30, 3, true), 200},
  };
  for (const RunCase& c : cases) {
    for (int chunk : {1, 7, 4095}) {
      Screen single;
      single.memory.fill(kUntouched);
      PixelCursor one = StartCursor(c.image);
      screen.memory.fill(kUntouched);
      PixelCursor runs = StartCursor(c.image);
      std::vector<std::int16_t> stack;
      for (int done = 0; done < c.pixels; done += chunk) {
        const int count = std::min(chunk, c.pixels - done);
        stack.clear();
        for (int i = count - 1; i >= 0; --i) stack.push_back(static_cast<std::int16_t>(done + i));
        for (int i = 0; i < count; ++i) EmitPixel(one, single, done + i);
        EmitPixels(runs, screen, stack.data(), count);
      }
      EXPECT_TRUE(SameScreen(screen, single)) << c.name << ", chunks of " << chunk;
      EXPECT_EQ(runs.Row, one.Row) << c.name;
      EXPECT_EQ(runs.Column, one.Column) << c.name;
      EXPECT_EQ(runs.OffScreen, one.OffScreen) << c.name;
    }
  }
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
  std::vector<int> rows;  // screen row of each emitted row, the image at Top = 20
};

// Passes start at rows 0, 4, 2 and 1 and step 8, 8, 4 and 2; a pass that an
// image under five rows high leaves empty is passed over. After the fourth
// pass, rows go on below the image, two apart on the fourth pass's rows.
TEST_F(PixelOutputTest, InterlacedRowsFollowThePasses) {
  const InterlaceCase cases[] = {
      {1, {20, 21, 23}},
      {2, {20, 21, 23, 25}},
      {3, {20, 22, 21, 23, 25}},
      {4, {20, 22, 21, 23, 25, 27}},
      {5, {20, 24, 22, 21, 23, 25, 27}},
      {9, {20, 28, 24, 22, 26, 21, 23, 25, 27, 29, 31}},
      // Bottom = 20 + 32760 wraps to -32756: every row is past it, so each new
      // row starts the next pass, none of them passed over.
      {32760, {20, 24, 22, 21, 23, 25}},
  };
  for (const InterlaceCase& c : cases) {
    screen.memory.fill(kUntouched);
    const int count = static_cast<int>(c.rows.size());
    Emit(Image(0, 20, 1, c.height, true), count);
    for (int k = 0; k < count; ++k) {
      EXPECT_EQ(screen.Pixel(0, c.rows[k]), k + 1) << "height " << c.height << ", row " << k;
    }
  }
}

}  // namespace
}  // namespace quorvane::testing
