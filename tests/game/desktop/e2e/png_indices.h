#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvane::testing {

// The palette indices of a 320 x 200 snapshot, row by row.
struct Snapshot {
  std::array<std::uint8_t, 320 * 200> pixels{};
  std::uint8_t At(int x, int y) const { return pixels[y * 320 + x]; }
};

// Reads an 8-bit indexed PNG of 320 x 200 pixels; nothing if the file is not one.
std::optional<Snapshot> ReadSnapshot(const std::string& path);

}  // namespace quorvane::testing
