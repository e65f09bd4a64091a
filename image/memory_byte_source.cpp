/*
 * Copies from the caller's memory, cutting a read short at the end, down to 0 bytes.
 */
#include "image/memory_byte_source.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

std::size_t MemoryByteSource::Read(std::uint8_t* out, std::size_t count) {
  const std::size_t taken = std::min(count, size_ - position_);
  // memcpy must not be given a null pointer, even for no bytes.
  if (taken > 0) std::memcpy(out, data_ + position_, taken);
  position_ += taken;
  return taken;
}

}  // namespace quorvane
