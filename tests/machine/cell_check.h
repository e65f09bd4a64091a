#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "machine/screen.h"
#include "machine/text_cells.h"

namespace quorvane {

// A picture of indices 16 to 28 all over the screen: a drawn cell (indices 0
// and 15 only) and a cell left alone are told apart whatever the glyphs are.
inline void PaintBackdrop(Screen& screen) {
  for (int i = 0; i < kScreenMemoryBytes; ++i) {
    screen.memory[i] = static_cast<std::uint8_t>(16 + i % 13);
  }
}

inline std::uint8_t BackdropPixel(int x, int y) {
  return static_cast<std::uint8_t>(16 + (y * kScreenWidth + x) % 13);
}

// Whether the cell's 64 pixels are those of the character drawn there.
inline ::testing::AssertionResult CellShows(const Screen& screen, int row, int column,
                                            std::uint8_t code) {
  static Screen scratch;
  DrawCharacterCell(scratch, row, column, code);
  for (int y = (row - 1) * kCellSize; y < row * kCellSize; ++y) {
    for (int x = (column - 1) * kCellSize; x < column * kCellSize; ++x) {
      if (screen.Pixel(x, y) != scratch.Pixel(x, y)) {
        return ::testing::AssertionFailure()
               << "cell (" << row << ", " << column << ") is not code " << int{code}
               << ": first difference at (" << x << ", " << y << "): expected "
               << int{scratch.Pixel(x, y)} << ", got " << int{screen.Pixel(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether the cells from (row, column) on show the text, one character each.
inline ::testing::AssertionResult RowShows(const Screen& screen, int row, int column,
                                           std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto result =
        CellShows(screen, row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]));
    if (!result) return result << " (character " << i << " of \"" << text << "\")";
  }
  return ::testing::AssertionSuccess();
}

// Whether the cell still shows the backdrop.
inline ::testing::AssertionResult CellUntouched(const Screen& screen, int row, int column) {
  for (int y = (row - 1) * kCellSize; y < row * kCellSize; ++y) {
    for (int x = (column - 1) * kCellSize; x < column * kCellSize; ++x) {
      if (screen.Pixel(x, y) != BackdropPixel(x, y)) {
        return ::testing::AssertionFailure()
               << "cell (" << row << ", " << column << ") was drawn: first difference at (" << x
               << ", " << y << "): expected " << int{BackdropPixel(x, y)} << ", got "
               << int{screen.Pixel(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane
