#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane::gif {

// An extension block: the byte 0x21, the label, the data in sub-blocks of up
// to 255 bytes, and a terminating length byte of 0.
struct Extension {
  std::uint8_t label = 0xFE;
  std::vector<std::uint8_t> data;
};

// Everything a GIF87a file written by EncodeGif87a holds.
struct Picture {
  int screenWidth = 320;
  int screenHeight = 200;
  std::vector<std::array<std::uint8_t, 3>> colourMap;  // 2 to 256 entries, a power of two
  std::uint8_t background = 0;
  std::vector<Extension> extensions;  // written between the colour map and the image
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::vector<std::uint8_t> pixels;  // width x height indices, rows from the top
};

// A well-formed GIF87a file: LZW with clear codes and code growth to 12 bits,
// sub-blocks of up to 255 bytes, the trailer.
std::vector<std::uint8_t> EncodeGif87a(const Picture& picture);

}  // namespace quorvane::gif
