#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {

// The first image of a GIF file as giflib's sequential reader delivers it.
struct GiflibPicture {
  int screenWidth = 0;
  int screenHeight = 0;
  int background = 0;
  std::vector<std::array<std::uint8_t, 3>> colourMap;  // empty without a global map
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  bool localColourMap = false;
  std::vector<std::uint8_t> rows;       // width x height, rows from the top of the image
  std::vector<std::uint8_t> fileOrder;  // the same pixels in the order the file holds them
  std::vector<int> pixelsPerCode;       // pixels of each data code, in stream order
};

// Decodes with giflib (DGifOpen over the bytes). Returns nothing, with giflib's
// error text in *error, when giflib refuses the file.
std::optional<GiflibPicture> DecodeWithGiflib(const std::vector<std::uint8_t>& bytes,
                                              std::string* error);

std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace quorvane::testing
