#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::gif {

// A GIF file field by field, each written exactly as given, so that a test can
// put any value (a wrong signature, a reserved byte of 1, a local map flag)
// where a reader will meet it.
struct GifLayout {
  std::string signature = "GIF87a";
  int screenWidth = 320;
  int screenHeight = 200;
  std::uint8_t screenFlags = 0;  // bit 7: a global colour map follows; bits 0-2: its size
  std::uint8_t background = 0;
  std::uint8_t reserved = 0;
  std::vector<std::uint8_t> colourMap;  // raw red, green, blue bytes
  std::vector<std::uint8_t> blocks;     // whatever comes before the image separator
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::uint8_t imageFlags = 0;  // bit 7: local colour map; bit 6: interlaced
  std::uint8_t minimumCodeSize = 8;
  std::vector<std::uint8_t> raster;  // the raster data as it stands in the file
  std::vector<std::uint8_t> trailer{0x3B};
};

// The bytes of the file: 16-bit numbers little-endian, taking the low 16 bits,
// so negative positions come out as their two's complement.
std::vector<std::uint8_t> Serialize(const GifLayout& layout);

// An extension block: 0x21, the label, data in sub-blocks of up to 255 bytes,
// a length byte of 0.
std::vector<std::uint8_t> ExtensionBlock(std::uint8_t label, const std::vector<std::uint8_t>& data);

}  // namespace quorvane::gif
