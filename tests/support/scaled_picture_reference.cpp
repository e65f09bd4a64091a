#include "tests/support/scaled_picture_reference.h"

#include <algorithm>

namespace quorvane::testing {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;

// Per window pixel along a span of `span` pixels showing `count` picture
// pixels, every picture pixel that it overlaps and by how much, in units of
// 1 / (span x count) of the picture: window pixel t is [t count, (t + 1) count)
// and picture pixel i is [i span, (i + 1) span).
template <typename Piece>
std::vector<std::vector<Piece>> Overlaps(int span, int count) {
  std::vector<std::vector<Piece>> overlaps(static_cast<std::size_t>(span));
  for (int t = 0; t < span; ++t) {
    const long long begin = 1LL * t * count, end = 1LL * (t + 1) * count;
    for (int i = 0; i < count; ++i) {
      const long long length =
          std::min(end, 1LL * (i + 1) * span) - std::max(begin, 1LL * i * span);
      if (length > 0) overlaps[static_cast<std::size_t>(t)].push_back({i, length});
    }
  }
  return overlaps;
}

}  // namespace

ScaledPictureReference::ScaledPictureReference(int width, int height)
    : width_(width),
      height_(height),
      columns_(Overlaps<Piece>(width, kPictureWidth)),
      rows_(Overlaps<Piece>(height, kPictureHeight)) {}

std::uint32_t ScaledPictureReference::Sharp(const std::uint8_t* picture,
                                            const std::array<std::uint32_t, 256>& colours, int x,
                                            int y) const {
  // The window pixel's area in the units of the overlaps.
  const long long area = 1LL * kPictureWidth * kPictureHeight;
  std::uint32_t mean = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    long long sum = 0;
    for (const Piece& row : rows_[static_cast<std::size_t>(y)]) {
      for (const Piece& column : columns_[static_cast<std::size_t>(x)]) {
        const std::uint32_t colour = colours[picture[row.index * kPictureWidth + column.index]];
        sum += row.length * column.length * ((colour >> shift) & 0xFF);
      }
    }
    mean |= static_cast<std::uint32_t>((2 * sum + area) / (2 * area)) << shift;
  }
  return mean;
}

std::uint32_t ScaledPictureReference::Nearest(const std::uint8_t* picture,
                                              const std::array<std::uint32_t, 256>& colours, int x,
                                              int y) const {
  const long long column = (2LL * x + 1) * kPictureWidth / (2LL * width_);
  const long long row = (2LL * y + 1) * kPictureHeight / (2LL * height_);
  return colours[picture[row * kPictureWidth + column]];
}

}  // namespace quorvane::testing
