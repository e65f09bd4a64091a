#pragma once

#include <cstdint>
#include <vector>

namespace quorvane::gif {

// Packs LZW codes into bytes the way GIF raster data holds them: each code at
// its own width, least significant bit first, a code continuing in the low
// bits of the next byte when it does not fit in what is left of this one.
class CodeStream {
 public:
  // Appends the low `bits` bits of code (1 to 16 bits).
  CodeStream& Put(int code, int bits);

  // The packed bytes; unused high bits of the last byte are 0.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  int BitCount() const { return bitCount_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int bitCount_ = 0;
};

}  // namespace quorvane::gif
