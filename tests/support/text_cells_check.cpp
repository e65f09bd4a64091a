/*
 * Checks text on a picture by drawing each expected character with the console's own routine and
 * comparing the 64 palette indices of its cell. Cells count from 1 and pixels from 0, hence the
 * row - 1 and column - 1 in the sums. CellUntouched has a meaning only on a screen that
 * PaintBackdrop filled before the drawing under test.
 */
#include "tests/support/text_cells_check.h"

#include <cstdio>

#include "machine/screen.h"
#include "machine/text_cells.h"

namespace quorvane::testing {
namespace {

// The 64 pixels of a cell as the console draws the character.
std::array<std::uint8_t, 64> DrawnCell(std::uint8_t code, bool marked) {
  // Shared by all calls, so they must not run at once; only cell (1, 1) is drawn and read back.
  static Screen scratch;
  DrawCharacterCell(scratch, 1, 1, code);
  std::array<std::uint8_t, 64> cell{};
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      // XOR swaps the cell's two colours: the foreground becomes 0 and 0 becomes the foreground.
      cell[y * kCellSize + x] = scratch.Pixel(x, y) ^ (marked ? kForegroundColour : 0);
    }
  }
  return cell;
}

std::array<std::uint8_t, 64> CellAt(const std::uint8_t* pixels, int row, int column) {
  std::array<std::uint8_t, 64> cell{};
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      // With 8-pixel cells and rows of 320, row 2, column 3, y 1, x 0 gives (8 + 1) * 320 + 16 =
      // 2896.
      cell[y * kCellSize + x] =
          pixels[((row - 1) * kCellSize + y) * kScreenWidth + (column - 1) * kCellSize + x];
    }
  }
  return cell;
}

std::string Shown(const std::array<std::uint8_t, 64>& cell, bool marked) {
  // The lowest code wins when several characters look alike.
  for (int code = 0; code < 256; ++code) {
    if (DrawnCell(static_cast<std::uint8_t>(code), marked) == cell) {
      char text[32];
      std::snprintf(text, sizeof text, "'%c' (%d)", code >= 32 && code < 127 ? code : '?', code);
      return text;
    }
  }
  return "no character";
}

}  // namespace

std::uint8_t BackdropPixel(int x, int y) {
  // 320 % 13 is 8, so pixels differ from their neighbours downwards too: (0, 0) is 16, (0, 1) is
  // 24.
  return static_cast<std::uint8_t>(16 + (y * kScreenWidth + x) % 13);
}

void PaintBackdrop(Screen& screen) {
  for (int i = 0; i < kScreenMemoryBytes; ++i) {
    screen.memory[i] = BackdropPixel(i % kScreenWidth, i / kScreenWidth);
  }
}

::testing::AssertionResult CellUntouched(const Screen& screen, int row, int column) {
  for (int y = (row - 1) * kCellSize; y < row * kCellSize; ++y) {
    for (int x = (column - 1) * kCellSize; x < column * kCellSize; ++x) {
      if (screen.Pixel(x, y) != BackdropPixel(x, y)) {
        return ::testing::AssertionFailure()
               << "cell (" << row << ", " << column << ") was drawn: first difference at (" << x
               << ", " << y << "): actual " << int{screen.Pixel(x, y)} << ", expected "
               << int{BackdropPixel(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

std::string WholeRow(std::string_view text) {
  std::string row(text);
  // This also cuts longer text to the row's width.
  row.resize(kTextColumns, ' ');
  return row;
}

::testing::AssertionResult CellsShow(const std::uint8_t* pixels, int row, int firstColumn,
                                     std::string_view text, int markedColumn) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int column = firstColumn + static_cast<int>(i);
    // Columns start at 1, so the default mark of 0 matches none.
    const bool marked = column == markedColumn;
    const auto want = DrawnCell(static_cast<std::uint8_t>(text[i]), marked);
    const auto got = CellAt(pixels, row, column);
    if (want == got) continue;
    // The cells differ, so this stops within the 64; 19 means pixel (3, 2) of the cell.
    int at = 0;
    while (want[at] == got[at]) ++at;
    return ::testing::AssertionFailure()
           << "row " << row << " column " << column << ": expected '" << text[i] << "'"
           << (marked ? " under the cursor mark" : "") << ", found " << Shown(got, marked)
           << "; first differing pixel (" << (column - 1) * kCellSize + at % kCellSize << ", "
           << (row - 1) * kCellSize + at / kCellSize << "): expected " << +want[at] << ", found "
           << +got[at];
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane::testing
