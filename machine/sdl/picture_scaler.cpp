/*
 * Stretches the palette-indexed picture into a 32-bit window buffer, one window row after another.
 * The place is first clipped to the buffer, while source positions are still measured from its
 * unclipped corner, so a picture that is partly outside is cut and not squeezed. The source
 * columns are worked out once and shared by the rows.
 */
#include "machine/sdl/picture_scaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvane {
namespace {

// The picture column or row under the centre of window pixel `at` of `span`
// pixels showing `count` picture pixels.
int SourceOf(int at, int span, int count) {
  // Doubling both sides keeps the half pixel in whole numbers: with 640 window pixels showing 320,
  // pixel 3 gives 7 x 320 / 1280, which rounds down to 1.
  return static_cast<int>((2LL * at + 1) * count / (2LL * span));
}

std::uint32_t* Row(const PixelBuffer& target, int y) {
  return reinterpret_cast<std::uint32_t*>(target.pixels +
                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
}

}  // namespace

void ScalePicture(const Picture& picture, const std::array<std::uint32_t, 256>& colours,
                  std::uint32_t black, const PixelRect& place, const PixelBuffer& target) {
  const int left = std::clamp(place.x, 0, target.size.width);
  const int right = std::clamp(place.x + place.width, left, target.size.width);
  const int top = std::clamp(place.y, 0, target.size.height);
  const int bottom = std::clamp(place.y + place.height, top, target.size.height);

  std::vector<int> columns(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x) {
    columns[static_cast<std::size_t>(x - left)] = SourceOf(x - place.x, place.width, kScreenWidth);
  }

  // No source row is negative, so the first visible row is looked up and not copied from the row
  // above.
  int previousSource = -1;
  for (int y = 0; y < target.size.height; ++y) {
    std::uint32_t* row = Row(target, y);
    if (y < top || y >= bottom) {
      std::fill_n(row, target.size.width, black);
      continue;
    }
    std::fill_n(row, left, black);
    std::fill(row + right, row + target.size.width, black);
    const int source = SourceOf(y - place.y, place.height, kScreenHeight);
    if (source == previousSource) {
      // Most rows repeat the one above: copy it rather than look it up again.
      std::memcpy(row + left, Row(target, y - 1) + left, columns.size() * sizeof(std::uint32_t));
      continue;
    }
    const std::uint8_t* pixels = picture.pixels.data() + source * kScreenWidth;
    for (std::size_t i = 0; i < columns.size(); ++i)
      row[left + static_cast<int>(i)] = colours[pixels[columns[i]]];
    previousSource = source;
  }
}

}  // namespace quorvane
