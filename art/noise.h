#pragma once

#include <cstdint>

namespace quorvane::art {

// A fixed pseudo-random value from 0 to 1 for a pixel and a seed: texture that
// is the same in every build.
double PixelNoise(int x, int y, std::uint32_t seed);

}  // namespace quorvane::art
