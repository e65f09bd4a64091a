/*
 * Steps a 24-bit state and hands it out as a fraction, which WholePart scales.
 */
#include "machine/random_generator.h"

#include <cstring>

namespace quorvane {

void RandomGenerator::Reseed(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint32_t word4 = static_cast<std::uint32_t>(bits >> 32) & 0xFFFF;
  const std::uint32_t word6 = static_cast<std::uint32_t>(bits >> 48) & 0xFFFF;
  state_ = ((word4 ^ word6) << 8) | (state_ & 0xFF);
}

float RandomGenerator::NextRandom() {
  state_ = (state_ * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(state_) / 16777216.0f;
}

int WholePart(float value, int n) {
  // Multiplied as double: in float, 16777215 / 16777216 x 3 would round up to 3 itself.
  return static_cast<int>(static_cast<double>(value) * n);
}

}  // namespace quorvane
