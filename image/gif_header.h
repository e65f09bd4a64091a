#pragma once

#include <cstdint>
#include <vector>

#include "image/byte_source.h"
#include "image/image_descriptor.h"

namespace quorvane {

// What the reader keeps of the seven bytes from the screen width to the
// reserved byte.
struct ScreenDescriptor {
  bool HasGlobalMap = false;
  int MapEntries = 0;  // 2 to 256 when HasGlobalMap
  std::uint8_t Background = 0;
};

// Everything before the raster data of the first image.
struct GifHeader {
  ScreenDescriptor Screen;
  std::vector<std::uint8_t> GlobalColourMap;  // 3 bytes an entry, as stored
  ImageDescriptor Image;
  std::uint8_t MinimumCodeSize = 0;
};

enum class HeaderOutcome {
  kImageFound,           // the file stands at the first length byte of the raster data
  kNotGif87a,            // the signature is not "GIF87a"
  kBadScreenDescriptor,  // the reserved byte is not 0
  kUnknownBlock,         // a block starts with neither 0x2C nor 0x21
  kLocalColourMap,       // the first image has a local colour map
};

// Reads the signature, the screen descriptor, the global colour map, the
// extension blocks (skipped whole) and the first image's descriptor and
// minimum code size.
HeaderOutcome ReadGifHeader(ByteSource& file, GifHeader& header);

}  // namespace quorvane
