/*
 * Recovers text from the picture by exact matching: each cell of a row becomes a bit pattern,
 * which is compared with the font's glyphs, and the characters found are joined and trimmed.
 */
#include "game/web/screen_text.h"

#include <cstdint>

#include "machine/font8x8.h"
#include "machine/text_cells.h"

namespace quorvane {
namespace {

constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kLastPrintable = 126;

// The cell's pixels as a glyph, or nothing when a pixel has neither of the
// console's colours.
bool ReadCell(const Screen& screen, int row, int column, Glyph& glyph) {
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    glyph[y] = 0;
    for (int x = 0; x < kCellSize; ++x) {
      const std::uint8_t pixel = screen.Pixel(left + x, top + y);
      // The glyph is left half filled here, so a caller must not use it after false.
      if (pixel != kForegroundColour && pixel != kBackgroundColour) return false;
      // The leftmost pixel is the high bit: x = 0 sets 0x80, x = 2 sets 0x20.
      if (pixel == kForegroundColour) glyph[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return true;
}

char CharacterOf(const Glyph& glyph) {
  const auto& font = Font8x8();
  for (int code = kFirstPrintable; code <= kLastPrintable; ++code) {
    if (font[code] == glyph) return static_cast<char>(code);
  }
  return ' ';
}

}  // namespace

std::string TextRowOnScreen(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    Glyph glyph{};
    text += ReadCell(screen, row, column, glyph) ? CharacterOf(glyph) : ' ';
  }
  const auto first = text.find_first_not_of(' ');
  // A blank row must leave here: substr throws when its start is npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvane
