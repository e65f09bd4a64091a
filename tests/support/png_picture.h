#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {

// A PNG file as libpng reads it back, without any conversion.
struct PngPicture {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> pixels;  // one byte per pixel, rows from the top
  std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

// Nothing when the file is missing or libpng refuses it.
std::optional<PngPicture> ReadPng(const std::string& path);

}  // namespace quorvane::testing
