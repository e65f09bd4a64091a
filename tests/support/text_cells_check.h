#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "machine/screen.h"

namespace quorvane::testing {

// The text padded with blanks to a whole row of 40 cells.
std::string WholeRow(std::string_view text);

// Checks that the cells of one text row (counted from 1), from firstColumn on,
// show the characters of text as the console draws them: glyph pixels 15, the
// rest of the cell 0. The cell at markedColumn, if any, is expected with the
// line editor's cursor mark over it (every pixel combined with 15). pixels is a
// 320 x 200 picture of palette indices. A mismatch names the cell, the
// character found there, and the first differing pixel (x, y) with both values.
::testing::AssertionResult CellsShow(const std::uint8_t* pixels, int row, int firstColumn,
                                     std::string_view text, int markedColumn = 0);
inline ::testing::AssertionResult CellsShow(const Screen& screen, int row, int firstColumn,
                                            std::string_view text, int markedColumn = 0) {
  return CellsShow(screen.memory.data(), row, firstColumn, text, markedColumn);
}

// Paints indices 16 to 28 all over the screen: a drawn cell (indices 0 and 15
// only) and a cell left alone are told apart whatever the glyphs are.
void PaintBackdrop(Screen& screen);
std::uint8_t BackdropPixel(int x, int y);

// Checks that the cell still shows the backdrop; a mismatch names the first
// differing pixel (x, y) with both values.
::testing::AssertionResult CellUntouched(const Screen& screen, int row, int column);

}  // namespace quorvane::testing
