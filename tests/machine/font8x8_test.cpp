/*
 * Checks the 256-glyph font in three ways: chosen glyphs against drawn pictures, the whole set for
 * blanks and repeats, and the block and line glyphs for how they fit together. A glyph is eight
 * bytes, one for each pixel row from the top. The helpers turn such a row into text, count set
 * pixels and overlay two glyphs, so that the tests compare shapes and not raw bytes.
 */
#include "machine/font8x8.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>
#include <string>

namespace quorvane {
namespace {

// A glyph drawn as eight rows of '#' (pixel set) and '.' (pixel clear), top row first.
struct GlyphPicture {
  // Index into the font, 0 to 255.
  int code;
  const char* rows[8];
};

// The highest bit is the leftmost pixel, so 0x38, binary 00111000, becomes "..###...".
std::string RowPicture(std::uint8_t row) {
  std::string picture;
  for (int bit = 7; bit >= 0; --bit) picture += (row >> bit) & 1 ? '#' : '.';
  return picture;
}

int PixelCount(const Glyph& glyph) {
  int count = 0;
  for (std::uint8_t row : glyph) count += static_cast<int>(std::bitset<8>(row).count());
  return count;
}

// The rows are joined with "or" because glyphs may share pixels: the horizontal and vertical lines
// cross in two pixels of row 4, which "exclusive or" would clear.
Glyph Combined(const Glyph& a, const Glyph& b) {
  Glyph both{};
  for (int row = 0; row < 8; ++row) both[row] = a[row] | b[row];
  return both;
}

// clang-format off
const GlyphPicture kPictures[] = {
    {0x00, {"........", "........", "........", "........",
            "........", "........", "........", "........"}},
    {0x20, {"........", "........", "........", "........",
            "........", "........", "........", "........"}},
    {0x01, {".######.", "#......#", "#.#..#.#", "#......#",
            "#.####.#", "#..##..#", "#......#", ".######."}},
    {'A',  {"..###...", ".##.##..", "##...##.", "#######.",
            "##...##.", "##...##.", "##...##.", "........"}},
    {'0',  {"..###...", ".##.##..", "##...##.", "##.#.##.",
            "##...##.", ".##.##..", "..###...", "........"}},
    {0xB3, {"...##...", "...##...", "...##...", "...##...",
            "...##...", "...##...", "...##...", "...##..."}},
    {0xC4, {"........", "........", "........", "........",
            "########", "........", "........", "........"}},
    {0xDA, {"........", "........", "........", "........",
            "...#####", "...##...", "...##...", "...##..."}},
    {0xDB, {"########", "########", "########", "########",
            "########", "########", "########", "########"}},
    {0xDC, {"........", "........", "........", "........",
            "########", "########", "########", "########"}},
    {0xDD, {"####....", "####....", "####....", "####....",
            "####....", "####....", "####....", "####...."}},
    {0xE3, {"........", "........", "#######.", ".##.##..",
            ".##.##..", ".##.##..", ".##.##..", "........"}},
};
// clang-format on

TEST(Font8x8, GlyphsMatchTheirPictures) {
  for (const GlyphPicture& picture : kPictures) {
    const Glyph& glyph = Font8x8()[picture.code];
    for (int row = 0; row < 8; ++row) {
      // Comparing text makes a failure show both rows as they look.
      EXPECT_EQ(RowPicture(glyph[row]), picture.rows[row])
          << "code 0x" << std::hex << picture.code << std::dec << ", row " << row;
    }
  }
}

TEST(Font8x8, OnlyNullSpaceAndCode255AreBlankAndNoOtherTwoGlyphsAreAlike) {
  // Holds the glyphs met so far; insert reports false when an equal one is already there.
  std::set<Glyph> seen;
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = Font8x8()[code];
    if (code == 0x00 || code == 0x20 || code == 0xFF) {
      EXPECT_EQ(PixelCount(glyph), 0) << "code 0x" << std::hex << code;
      // The three blank glyphs equal each other, so they must stay out of the set or the second
      // would count as a repeat.
      continue;
    }
    EXPECT_GT(PixelCount(glyph), 0) << "code 0x" << std::hex << code;
    EXPECT_TRUE(seen.insert(glyph).second) << "code 0x" << std::hex << code << " repeats a glyph";
  }
}

// Equality with the full block means that two halves leave no gap between them. The shade counts
// are out of the cell's 8 * 8 = 64 pixels.
TEST(Font8x8, BlockAndLineGlyphsJoinUp) {
  const auto& font = Font8x8();
  // Upper and lower halves, and left and right halves, make the full block.
  EXPECT_EQ(Combined(font[0xDF], font[0xDC]), font[0xDB]);
  EXPECT_EQ(Combined(font[0xDD], font[0xDE]), font[0xDB]);
  // The single-line cross is the horizontal and vertical lines laid over each other.
  EXPECT_EQ(Combined(font[0xC4], font[0xB3]), font[0xC5]);
  // Light, medium and dark shade fill a quarter, a half and three quarters of the cell.
  EXPECT_EQ(PixelCount(font[0xB0]), 16);
  EXPECT_EQ(PixelCount(font[0xB1]), 32);
  EXPECT_EQ(PixelCount(font[0xB2]), 48);
}

}  // namespace
}  // namespace quorvane
