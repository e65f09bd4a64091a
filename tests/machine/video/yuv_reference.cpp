/*
 * Fills the luma plane one sample per pixel, then both chroma planes one sample per 2x2 block,
 * reading the source afresh in each pass.
 */
#include "tests/machine/video/yuv_reference.h"

#include <cstddef>

namespace quorvane::testing {

void ConvertToYuv420(const std::uint32_t* pixels, int width, int height, const YuvPlanes& out) {
  const auto at = [&](int x, int y) { return pixels[static_cast<std::ptrdiff_t>(y) * width + x]; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out.planes[0][static_cast<std::ptrdiff_t>(y) * out.strides[0] + x] = yuv::Luma(at(x, y));
    }
  }
  // Halving rounds down, so an odd last row or column would get luma but no chroma.
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < width / 2; ++x) {
      std::int32_t cb = 0;
      std::int32_t cr = 0;
      // Chroma receives the sum of four products, not their average; x = 3, y = 1 covers columns
      // 6-7 of rows 2-3.
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        cb += yuv::CbProduct(at(2 * x + dx, 2 * y + dy));
        cr += yuv::CrProduct(at(2 * x + dx, 2 * y + dy));
      }
      out.planes[1][static_cast<std::ptrdiff_t>(y) * out.strides[1] + x] = yuv::Chroma(cb);
      out.planes[2][static_cast<std::ptrdiff_t>(y) * out.strides[2] + x] = yuv::Chroma(cr);
    }
  }
}

}  // namespace quorvane::testing
