#include "machine/video/yuv_frame.h"

#include <cstring>
#include <vector>

namespace quorvane {
namespace {

// The BT.709 matrix scaled to the limited range, in units of 1/65536: Y'
// spans 219 levels and Cb and Cr 224 for the 255 of each colour component.
constexpr std::int32_t kYr = 11966, kYg = 40254, kYb = 4064;
constexpr std::int32_t kCbR = -6596, kCbG = -22189, kCbB = 28785;
constexpr std::int32_t kCrR = 28784, kCrG = -26145, kCrB = -2639;

inline std::int32_t Red(std::uint32_t pixel) {
  return static_cast<std::int32_t>(pixel >> 16 & 0xFF);
}
inline std::int32_t Green(std::uint32_t pixel) {
  return static_cast<std::int32_t>(pixel >> 8 & 0xFF);
}
inline std::int32_t Blue(std::uint32_t pixel) {
  return static_cast<std::int32_t>(pixel & 0xFF);
}

// Rounds a value in units of 1/2^shift to the nearest whole one and adds the
// offset; the matrix keeps the result in the range.
template <int shift>
inline std::uint8_t Level(std::int32_t scaled, std::int32_t offset) {
  return static_cast<std::uint8_t>(((scaled + (1 << (shift - 1))) >> shift) + offset);
}

}  // namespace

void ConvertToYuv420(const std::uint32_t* pixels, int width, int height, const YuvPlanes& out) {
  // The sums of each column's two pixels, per component, of the row pair in hand.
  std::vector<std::int32_t> red(static_cast<std::size_t>(width));
  std::vector<std::int32_t> green(red.size());
  std::vector<std::int32_t> blue(red.size());
  const auto stride = static_cast<std::ptrdiff_t>(width);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* __restrict row = pixels + y * stride;
    std::uint8_t* __restrict luma = out.planes[0] + static_cast<std::ptrdiff_t>(y) * out.strides[0];
    if (y > 0 && std::memcmp(row, row - stride, static_cast<std::size_t>(width) * 4) == 0) {
      // Most rows of a scaled picture repeat the one above.
      std::memcpy(luma, luma - out.strides[0], static_cast<std::size_t>(width));
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      luma[x] = Level<16>(kYr * Red(p) + kYg * Green(p) + kYb * Blue(p), 16);
    }
  }
  for (int y = 0; y < height / 2; ++y) {
    const std::uint32_t* __restrict upper = pixels + 2 * y * stride;
    const std::uint32_t* __restrict lower = upper + stride;
    std::uint8_t* __restrict cb = out.planes[1] + static_cast<std::ptrdiff_t>(y) * out.strides[1];
    std::uint8_t* __restrict cr = out.planes[2] + static_cast<std::ptrdiff_t>(y) * out.strides[2];
    if (y > 0 && std::memcmp(upper, upper - 2 * stride, static_cast<std::size_t>(width) * 8) == 0) {
      std::memcpy(cb, cb - out.strides[1], static_cast<std::size_t>(width / 2));
      std::memcpy(cr, cr - out.strides[2], static_cast<std::size_t>(width / 2));
      continue;
    }
    std::int32_t* __restrict r = red.data();
    std::int32_t* __restrict g = green.data();
    std::int32_t* __restrict b = blue.data();
    for (int x = 0; x < width; ++x) {
      r[x] = Red(upper[x]) + Red(lower[x]);
      g[x] = Green(upper[x]) + Green(lower[x]);
      b[x] = Blue(upper[x]) + Blue(lower[x]);
    }
    // The sums of four pixels: the mean is a quarter of them.
    for (int x = 0; x < width / 2; ++x) {
      const std::int32_t sr = r[2 * x] + r[2 * x + 1];
      const std::int32_t sg = g[2 * x] + g[2 * x + 1];
      const std::int32_t sb = b[2 * x] + b[2 * x + 1];
      cb[x] = Level<18>(kCbR * sr + kCbG * sg + kCbB * sb, 128);
      cr[x] = Level<18>(kCrR * sr + kCrG * sg + kCrB * sb, 128);
    }
  }
}

}  // namespace quorvane
