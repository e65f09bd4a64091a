#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {

// A PNG file as libpng reads it back, without any conversion: for the
// program's snapshots (8-bit, a palette of 256 entries) one byte a pixel,
// each a palette index.
struct PngPicture {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> pixels;  // the rows from the top, each row's bytes as stored
  std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

// Nothing when the file is missing or libpng refuses it.
std::optional<PngPicture> ReadPng(const std::string& path);

// Whether two pictures show the same: their size and kind, then the first
// differing pixel (x, y) with both values and how many differ, and the first
// differing palette entry with both colours.
::testing::AssertionResult SamePicture(const PngPicture& actual, const PngPicture& expected);

// SamePicture of two PNG files, and then their bytes: two files of the same
// picture that are encoded differently differ at their first differing byte.
::testing::AssertionResult SamePngFile(const std::string& actualPath,
                                       const std::string& expectedPath);

}  // namespace quorvane::testing
