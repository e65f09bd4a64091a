#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::testing {

// What the headers of a GIF file say, read byte by byte up to its first image
// descriptor. A file that ends early or holds a block other than an extension
// or an image before it gives complete == false.
struct GifFacts {
  bool complete = false;
  std::string signature;
  int screenWidth = 0;
  int screenHeight = 0;
  int colourMapEntries = 0;  // 0: no global colour map
  std::vector<std::uint8_t> colourMap;
  int background = -1;
  int reserved = -1;
  std::vector<int> extensionLabels;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool localColourMap = false;
  bool interlaced = false;
};

GifFacts ReadGifFacts(const std::vector<std::uint8_t>& file);

std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace quorvane::testing
