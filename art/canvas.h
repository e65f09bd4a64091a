#pragma once

#include <cstdint>
#include <vector>

namespace quorvane::art {

// A picture under construction: width x height colour map indices, rows from
// the top. Writes off the canvas are dropped, reads off it give index 0.
class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  std::uint8_t At(int x, int y) const { return Contains(x, y) ? pixels_[y * width_ + x] : 0; }
  void Set(int x, int y, std::uint8_t index) {
    if (Contains(x, y)) pixels_[y * width_ + x] = index;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace quorvane::art
