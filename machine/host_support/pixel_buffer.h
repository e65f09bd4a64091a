#pragma once

#include <cstdint>

namespace quorvane {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of the window, in its pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// 32-bit pixels of a window, `pitch` bytes from one row to the next.
struct PixelBuffer {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;
  PixelSize size;
};

}  // namespace quorvane
