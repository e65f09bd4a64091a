#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quorvane::testing
