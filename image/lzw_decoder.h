#pragma once

#include <cstdint>

#include "image/byte_source.h"
#include "image/image_descriptor.h"
#include "image/lzw_state.h"
#include "machine/screen.h"

namespace quorvane {

// How decoding stopped.
enum class DecodeOutcome {
  kEndCode,            // the end code, also right after a clear code
  kOffScreen,          // the end of a code during which the cursor moved past row 199
  kCodeAboveNextCode,  // a data code greater than NextCode; nothing of it drawn
  kDataExhausted,      // the data sub-blocks ended while a code still needed bytes
  kCodeSizeTooLarge,   // a minimum code size above 11; nothing read, nothing drawn
  kStringTooLong,      // a string longer than OutputStack (a looping chain); nothing of it drawn
};

// The largest minimum code size whose codes and strings the tables can hold.
inline constexpr int kLargestMinimumCodeSize = 11;

// Decodes the first image's raster data from the file, which stands at its
// first length byte, straight into screen memory. Nothing after the point of
// stopping is read.
DecodeOutcome DecodeRaster(LzwState& state, const ImageDescriptor& image,
                           std::uint8_t minimumCodeSize, ByteSource& file, Screen& screen);

}  // namespace quorvane
