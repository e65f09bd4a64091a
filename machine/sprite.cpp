#include "machine/sprite.h"

#include <algorithm>

namespace quorvane {

bool Sprite::CaptureFrom(const Screen& screen, int left, int top, int width, int height) {
  const std::size_t needed = 4 + static_cast<std::size_t>(width) * height;
  if (needed > storage_.size()) return false;
  const int bits = width * 8;
  storage_[0] = static_cast<std::uint8_t>(bits & 0xFF);
  storage_[1] = static_cast<std::uint8_t>((bits >> 8) & 0xFF);
  storage_[2] = static_cast<std::uint8_t>(height & 0xFF);
  storage_[3] = static_cast<std::uint8_t>((height >> 8) & 0xFF);
  std::size_t at = 4;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int x = left + column;
      const int y = top + row;
      storage_[at++] = IsOnScreen(x, y) ? screen.Pixel(x, y) : 0;
    }
  }
  return true;
}

bool SpriteFitsAt(const Sprite& sprite, int x, int y) {
  return x >= 0 && y >= 0 && x + sprite.Width() - 1 <= kScreenWidth - 1 &&
         y + sprite.Height() - 1 <= kScreenHeight - 1;
}

void XorSpriteClipped(Screen& screen, const Sprite& sprite, int x, int y) {
  const int firstColumn = std::max(0, -x);
  const int lastColumn = std::min(sprite.Width(), kScreenWidth - x);
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(sprite.Height(), kScreenHeight - y);
  for (int row = firstRow; row < lastRow; ++row) {
    const int rowStart = (y + row) * kScreenWidth;
    for (int column = firstColumn; column < lastColumn; ++column) {
      screen.memory[rowStart + x + column] ^= sprite.At(column, row);
    }
  }
}

}  // namespace quorvane
