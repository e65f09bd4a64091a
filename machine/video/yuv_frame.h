#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// The planes of a frame in Y'CbCr 4:2:0: Y' for every pixel, Cb and Cr for
// every block of 2 x 2, each plane `stride` bytes from one row to the next.
struct YuvPlanes {
  std::array<std::uint8_t*, 3> planes{};
  std::array<int, 3> strides{};
};

// Converts 0x00RRGGBB pixels (`width` to a row, an even number of rows and
// columns) to Y'CbCr 4:2:0 by BT.709 in the limited range that video uses (Y'
// 16 to 235, Cb and Cr 16 to 240); each chroma sample is that of the mean
// colour of its 2 x 2 block. Rounded to the nearest level.
void ConvertToYuv420(const std::uint32_t* pixels, int width, int height, const YuvPlanes& out);

}  // namespace quorvane
