/*
 * Draws, inverts, scrolls and clears text cells directly in screen memory, one byte a pixel; rows
 * and columns count from 1, and callers must keep them on the screen.
 */
#include "machine/text_cells.h"

#include <algorithm>

#include "machine/font8x8.h"

namespace quorvane {

void DrawCharacterCell(Screen& screen, int row, int column, std::uint8_t code) {
  const auto& glyph = Font8x8()[code];
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    std::uint8_t* pixel = &screen.memory[(top + y) * kScreenWidth + left];
    for (int x = 0; x < kCellSize; ++x) {
      const bool set = (glyph[y] >> (7 - x)) & 1;
      pixel[x] = set ? kForegroundColour : kBackgroundColour;
    }
  }
}

// A second call with the same arguments restores the pixels; a firstPixelRow of 6 flips only the
// bottom two lines.
void XorCellRows(Screen& screen, int row, int column, int firstPixelRow) {
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = firstPixelRow; y < kCellSize; ++y) {
    std::uint8_t* pixel = &screen.memory[(top + y) * kScreenWidth + left];
    for (int x = 0; x < kCellSize; ++x) pixel[x] ^= kForegroundColour;
  }
}

void ScrollTextWindow(Screen& screen) {
  constexpr int kWindowPixelRows = kTextWindowRows * kCellSize;  // 192
  auto begin = screen.memory.begin();
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(begin + kCellSize * kScreenWidth, begin + kWindowPixelRows * kScreenWidth, begin);
  std::fill(begin + (kWindowPixelRows - kCellSize) * kScreenWidth,
            begin + kWindowPixelRows * kScreenWidth, kBackgroundColour);
}

// Bytes from kVisibleBytes on keep their values.
void ClearVisiblePixels(Screen& screen) {
  std::fill(screen.memory.begin(), screen.memory.begin() + kVisibleBytes, kBackgroundColour);
}

}  // namespace quorvane
