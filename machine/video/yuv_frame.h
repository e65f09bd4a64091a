#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// The planes of a frame in Y'CbCr 4:2:0: Y' for every pixel, Cb and Cr for
// every block of 2 x 2, each plane `stride` bytes from one row to the next.
struct YuvPlanes {
  std::array<std::uint8_t*, 3> planes{};
  std::array<int, 3> strides{};
  friend bool operator==(const YuvPlanes&, const YuvPlanes&) = default;
};

// BT.709 in the limited range that video uses (Y' 16 to 235, Cb and Cr 16 to
// 240), of 0x00RRGGBB colours, rounded to the nearest level. Each chroma
// sample is that of the mean colour of its 2 x 2 block: the sum of the four
// pixels' unrounded products, rounded once.
namespace yuv {

// The matrix scaled to the limited range, in units of 1/65536: Y' spans 219
// levels and Cb and Cr 224 for the 255 of each colour component.
inline constexpr std::int32_t kYr = 11966, kYg = 40254, kYb = 4064;
inline constexpr std::int32_t kCbR = -6596, kCbG = -22189, kCbB = 28785;
inline constexpr std::int32_t kCrR = 28784, kCrG = -26145, kCrB = -2639;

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

inline std::uint8_t Luma(std::uint32_t pixel) {
  return Level<16>(kYr * Red(pixel) + kYg * Green(pixel) + kYb * Blue(pixel), 16);
}
inline std::int32_t CbProduct(std::uint32_t pixel) {
  return kCbR * Red(pixel) + kCbG * Green(pixel) + kCbB * Blue(pixel);
}
inline std::int32_t CrProduct(std::uint32_t pixel) {
  return kCrR * Red(pixel) + kCrG * Green(pixel) + kCrB * Blue(pixel);
}
// A chroma sample from the sum of its block's four products: their mean,
// rounded.
inline std::uint8_t Chroma(std::int32_t sumOfFour) {
  return Level<18>(sumOfFour, 128);
}

}  // namespace yuv
}  // namespace quorvane
