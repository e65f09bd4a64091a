#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {

// A window's picture as xwd saves it, reduced to 0xRRGGBB per pixel.
struct XwdImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // rows from the top
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a 24- or 32-bit true-colour image in xwd's Z format; nothing, and the
// reason in `failure`, for anything else.
std::optional<XwdImage> ReadXwd(const std::string& path, std::string& failure);

}  // namespace quorvane::testing
