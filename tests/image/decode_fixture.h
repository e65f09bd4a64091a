#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "image/lzw_decoder.h"
#include "machine/screen.h"
#include "tests/image/recording_byte_source.h"
#include "machine/gif_writer/code_stream.h"

namespace quorvane::testing {

using Bytes = std::vector<std::uint8_t>;

// Marks screen memory the decoder has not touched.
inline constexpr std::uint8_t kUntouched = 0xEE;

// Decodes raster data straight into a screen whose 64 KiB all hold kUntouched.
class DecodeTest : public ::testing::Test {
 protected:
  DecodeTest() : state(std::make_unique<LzwState>()) { screen.memory.fill(kUntouched); }

  DecodeOutcome Decode(const Bytes& raster, const ImageDescriptor& image, int minimumCodeSize) {
    RecordingByteSource source(raster);
    const DecodeOutcome outcome =
        DecodeRaster(*state, image, static_cast<std::uint8_t>(minimumCodeSize), source, screen);
    bytesRead = source.Position();
    reads = source.reads;
    return outcome;
  }

  // count bytes of screen memory from offset on.
  std::vector<int> Memory(int offset, int count) const {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(screen.memory[offset + i]);
    return values;
  }

  Screen screen;
  std::unique_ptr<LzwState> state;
  std::size_t bytesRead = 0;
  std::vector<std::size_t> reads;  // the count of every read, in order
};

// Each pixel as the one code after a clear code: codes stay b + 1 bits wide
// and no string is added, so any pixels can be written code by code.
inline gif::CodeStream& PutOnePixelCodes(gif::CodeStream& stream, const std::vector<int>& pixels,
                                         int minimumCodeSize) {
  for (int pixel : pixels) {
    stream.Put(1 << minimumCodeSize, minimumCodeSize + 1).Put(pixel, minimumCodeSize + 1);
  }
  return stream;
}

inline ImageDescriptor Image(int left, int top, int width, int height, bool interlaced = false) {
  return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
          static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), interlaced};
}

}  // namespace quorvane::testing
