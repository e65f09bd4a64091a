#pragma once

#include <cstddef>
#include <cstdint>

#include "image/byte_source.h"

namespace quorvane {

// Bytes held in memory by the caller, read from the first on.
class MemoryByteSource final : public ByteSource {
 public:
  MemoryByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Read(std::uint8_t* out, std::size_t count) override;

  // How many bytes have been read so far.
  std::size_t Position() const { return position_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace quorvane
