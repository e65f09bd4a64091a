#include "machine/gif_writer/lzw_compressor.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane::gif {
namespace {

constexpr int kTableSize = 4096;
constexpr int kMaxCodeSize = 12;

}  // namespace

CodeStream CompressLzw(const std::vector<std::uint8_t>& pixels, int minimumCodeSize) {
  if (minimumCodeSize < 2 || minimumCodeSize > 8) {
    throw std::invalid_argument("minimum code size must be 2 to 8");
  }
  const int clearCode = 1 << minimumCodeSize;
  const int endCode = clearCode + 1;
  const int firstFreeCode = clearCode + 2;
  for (std::uint8_t pixel : pixels) {
    if (pixel >= clearCode) throw std::invalid_argument("pixel outside the colour map");
  }

  // children[prefix * 256 + pixel]: the code of prefix's string followed by the
  // pixel, 0 while there is none (no string code is 0).
  std::vector<std::uint16_t> children(kTableSize * 256, 0);
  int codeSize = minimumCodeSize + 1;
  int nextCode = firstFreeCode;
  CodeStream out;
  out.Put(clearCode, codeSize);
  if (pixels.empty()) {
    out.Put(endCode, codeSize);
    return out;
  }

  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    std::uint16_t& child = children[prefix * 256 + pixels[i]];
    if (child != 0) {
      prefix = child;
      continue;
    }
    out.Put(prefix, codeSize);
    child = static_cast<std::uint16_t>(nextCode++);
    // The reader adds its string one code later than this table does, so it
    // widens its codes once this table has passed the next power of two.
    if (nextCode > (1 << codeSize) && codeSize < kMaxCodeSize) ++codeSize;
    if (nextCode == kTableSize) {
      out.Put(clearCode, codeSize);
      std::fill(children.begin(), children.end(), 0);
      codeSize = minimumCodeSize + 1;
      nextCode = firstFreeCode;
    }
    prefix = pixels[i];
  }
  out.Put(prefix, codeSize);
  // The reader adds a string for that last code too, which may widen the end code.
  if (nextCode >= (1 << codeSize) && codeSize < kMaxCodeSize) ++codeSize;
  out.Put(endCode, codeSize);
  return out;
}

}  // namespace quorvane::gif
