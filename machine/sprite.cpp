#include "machine/sprite.h"

#include <algorithm>

namespace quorvane {

bool Sprite::CaptureFrom(const Screen& screen, int left, int top, int width, int height) {
  // Counted in 64 bits: the largest rectangle, 65536 x 65536, would wrap a
  // 32-bit size to 0 and pass the check.
  const std::uint64_t needed =
      4 + static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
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
  if (firstColumn >= lastColumn || firstRow >= lastRow) return;  // wholly off the screen
  // Row by row through plain pointers: every moving object of every frame is
  // drawn here twice, so this loop is most of a frame's work.
  const int width = sprite.Width();
  const std::uint8_t* pixels = sprite.StoredForm().data() + 4;
  for (int row = firstRow; row < lastRow; ++row) {
    // Both pointers start at the first column on the screen, so neither ever
    // points before its buffer when the sprite hangs off the left edge.
    std::uint8_t* out = screen.memory.data() + (y + row) * kScreenWidth + x + firstColumn;
    const std::uint8_t* in = pixels + row * width + firstColumn;
    for (int count = lastColumn - firstColumn; count > 0; --count) *out++ ^= *in++;
  }
}

}  // namespace quorvane
