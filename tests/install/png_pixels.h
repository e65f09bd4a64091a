#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::testing {

// A PNG file read as 8-bit red, green and blue; width 0 when it cannot be read.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::array<std::uint8_t, 3> At(int x, int y) const {
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

RgbPicture ReadPng(const std::string& path);

}  // namespace quorvane::testing
