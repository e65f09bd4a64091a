/*
 * Hashes the arguments alone, with no stored state, so drawing order cannot change the texture.
 */
#include "art/noise.h"

namespace quorvane::art {

double PixelNoise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Low 24 bits over 2^24: 1 is never reached.
  return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace quorvane::art
