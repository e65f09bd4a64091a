#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/screen.h"

namespace quorvane {

// A captured screen rectangle in its stored form: the width in bits (W x 8) and
// the height as unsigned 16-bit little-endian numbers, then W x H palette
// indices row by row. The storage has a fixed capacity chosen at creation.
class Sprite {
 public:
  explicit Sprite(std::size_t capacityBytes) : storage_(capacityBytes, 0) {}

  int Width() const { return Word(0) / 8; }
  int Height() const { return Word(2); }
  std::uint8_t At(int column, int row) const { return storage_[4 + row * Width() + column]; }
  const std::vector<std::uint8_t>& StoredForm() const { return storage_; }

  // Stores a W x H copy whose first pixel is (left, top); pixels off the
  // screen are stored as 0. Returns false, storing nothing, when 4 + W x H
  // exceeds the capacity.
  bool CaptureFrom(const Screen& screen, int left, int top, int width, int height);

 private:
  int Word(std::size_t at) const {
    return storage_.size() < at + 2 ? 0 : storage_[at] | (storage_[at + 1] << 8);
  }
  std::vector<std::uint8_t> storage_;
};

// True when the sprite drawn with its top-left pixel at (x, y) lies wholly on the screen.
bool SpriteFitsAt(const Sprite& sprite, int x, int y);

// Combines every sprite pixel with the screen pixel under it by exclusive or,
// dropping the sprite's pixels that fall off the screen.
void XorSpriteClipped(Screen& screen, const Sprite& sprite, int x, int y);

}  // namespace quorvane
