#include "machine/gif_writer/gif_encoder.h"

#include <stdexcept>

#include "machine/gif_writer/gif_layout.h"
#include "machine/gif_writer/lzw_compressor.h"
#include "machine/gif_writer/sub_blocks.h"

namespace quorvane::gif {
namespace {

// log2 of the colour map's entry count; throws unless it is 2, 4, ... or 256.
int MapBits(std::size_t entries) {
  for (int bits = 1; bits <= 8; ++bits) {
    if (entries == (std::size_t{1} << bits)) return bits;
  }
  throw std::invalid_argument("the colour map holds 2, 4, 8, ... or 256 entries");
}

void CheckWord(int value, int lowest, const char* what) {
  if (value < lowest || value > 0xFFFF) throw std::invalid_argument(what);
}

// The image rows in the order the file holds them: top to bottom, or the four
// interlace passes (every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1).
std::vector<std::uint8_t> RowsInFileOrder(const Picture& picture) {
  if (!picture.interlaced) return picture.pixels;
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  std::vector<std::uint8_t> ordered;
  ordered.reserve(picture.pixels.size());
  const auto width = static_cast<std::size_t>(picture.width);
  for (int pass = 0; pass < 4; ++pass) {
    for (int row = kStart[pass]; row < picture.height; row += kStep[pass]) {
      const auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * width);
      ordered.insert(ordered.end(), first, first + static_cast<std::ptrdiff_t>(width));
    }
  }
  return ordered;
}

}  // namespace

std::vector<std::uint8_t> EncodeGif87a(const Picture& picture) {
  const int mapBits = MapBits(picture.colourMap.size());
  CheckWord(picture.screenWidth, 0, "screen width must be 0 to 65535");
  CheckWord(picture.screenHeight, 0, "screen height must be 0 to 65535");
  CheckWord(picture.width, 0, "image width must be 0 to 65535");
  CheckWord(picture.height, 0, "image height must be 0 to 65535");
  CheckWord(picture.left, -32768, "image left must be -32768 to 65535");
  CheckWord(picture.top, -32768, "image top must be -32768 to 65535");
  if (picture.pixels.size() !=
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
    throw std::invalid_argument("pixels must hold width x height indices");
  }
  for (std::uint8_t pixel : picture.pixels) {
    if (pixel >= picture.colourMap.size()) throw std::invalid_argument("pixel outside the map");
  }

  GifLayout layout;
  layout.screenWidth = picture.screenWidth;
  layout.screenHeight = picture.screenHeight;
  // A global map, 8 bits per primary, and its size.
  layout.screenFlags = static_cast<std::uint8_t>(0x80 | 0x70 | (mapBits - 1));
  layout.background = picture.background;
  for (const auto& entry : picture.colourMap) {
    layout.colourMap.insert(layout.colourMap.end(), entry.begin(), entry.end());
  }
  for (const Extension& extension : picture.extensions) {
    const auto block = ExtensionBlock(extension.label, extension.data);
    layout.blocks.insert(layout.blocks.end(), block.begin(), block.end());
  }
  layout.left = picture.left;
  layout.top = picture.top;
  layout.width = picture.width;
  layout.height = picture.height;
  layout.imageFlags = picture.interlaced ? 0x40 : 0x00;
  // Two colours still take a code size of 2: GIF has no 1-bit LZW.
  const int minimumCodeSize = mapBits < 2 ? 2 : mapBits;
  layout.minimumCodeSize = static_cast<std::uint8_t>(minimumCodeSize);
  layout.raster = SubBlocks(CompressLzw(RowsInFileOrder(picture), minimumCodeSize).Bytes());
  return Serialize(layout);
}

}  // namespace quorvane::gif
