#pragma once

#include <cstdint>

#include "machine/video/yuv_frame.h"

namespace quorvane::testing {

// Converts 0x00RRGGBB pixels (`width` to a row, an even number of rows and
// columns) to Y'CbCr 4:2:0 pixel by pixel and block by block, as
// machine/video/yuv_frame.h defines it: what the frame painter's planes must
// equal.
void ConvertToYuv420(const std::uint32_t* pixels, int width, int height, const YuvPlanes& out);

}  // namespace quorvane::testing
