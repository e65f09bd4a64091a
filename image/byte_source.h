#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

// Where a picture's bytes come from: an open file in the game, memory in the
// tests, the fuzzer and the benchmark.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to count bytes at the current position into out and moves on;
  // returns how many it read, fewer only at the end (or on a read error).
  virtual std::size_t Read(std::uint8_t* out, std::size_t count) = 0;
};

}  // namespace quorvane
