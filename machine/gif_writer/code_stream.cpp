/*
 * Appends codes bit by bit, the running bit count choosing the place in the last byte.
 */
#include "machine/gif_writer/code_stream.h"

#include <stdexcept>

namespace quorvane::gif {

CodeStream& CodeStream::Put(int code, int bits) {
  if (bits < 1 || bits > 16) throw std::invalid_argument("code width must be 1 to 16 bits");
  for (int bit = 0; bit < bits; ++bit, ++bitCount_) {
    // On an empty stream, Put(5, 3) then Put(1, 2) leaves one byte, 5 + 8 = 13.
    if (bitCount_ % 8 == 0) bytes_.push_back(0);
    if ((code >> bit) & 1) bytes_.back() |= static_cast<std::uint8_t>(1 << (bitCount_ % 8));
  }
  return *this;
}

}  // namespace quorvane::gif
