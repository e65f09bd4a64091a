#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/byte_source.h"
#include "image/memory_byte_source.h"

namespace quorvane::testing {

// Bytes held in memory by the caller, read from the first on, noting how many
// bytes each read asked for.
class RecordingByteSource final : public ByteSource {
 public:
  explicit RecordingByteSource(const std::vector<std::uint8_t>& bytes)
      : source_(bytes.data(), bytes.size()) {}

  std::size_t Read(std::uint8_t* out, std::size_t count) override {
    reads.push_back(count);
    return source_.Read(out, count);
  }

  std::size_t Position() const { return source_.Position(); }

  std::vector<std::size_t> reads;  // the count of every read, in order

 private:
  MemoryByteSource source_;
};

}  // namespace quorvane::testing
