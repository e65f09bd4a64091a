/*
 * Scales the picture of palette indices into a rectangle of the window, giving each window pixel
 * the mean colour of the picture area under it. Axis::Prepare works out along one axis which
 * picture pixels lie under each window pixel and with what weight. Scale then goes row by row: it
 * mixes the picture rows into rowColours_ and rowSums_, and from these fills the columns. Whatever
 * lies outside the rectangle becomes black. Columns that need mixing start from the unrounded
 * rowSums_, so their colour is rounded only once.
 */
#include "machine/host_kit/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace quorvane {
namespace {

constexpr int kLanes = 4;  // the bytes of a pixel, one channel each
// The overlaps under a window pixel add up to the picture's count of columns
// along a row and of rows down a column; over its area, to their product.
constexpr std::uint32_t kRowTotal = kScreenHeight;
constexpr std::uint32_t kArea = std::uint32_t{kScreenWidth} * kScreenHeight;

std::uint32_t Lane(std::uint32_t colour, int lane) {
  return (colour >> (8 * lane)) & 0xFF;
}

std::uint32_t* Row(const PixelBuffer& target, int y) {
  return reinterpret_cast<std::uint32_t*>(target.pixels +
                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
}

}  // namespace

// Fills the tables for window pixels low to high - 1, with count picture pixels stretched over
// span window pixels. Entries are indexed by t - low; the weights of one entry start at its offset
// and run for under values. With count 320 and span 480, window pixel 1 reaches from 320 to 640:
// picture pixel 0 ends at 480 and gets 160, picture pixel 1 gets the other 160, and the pixel is
// listed as blended.
void SharpScaler::Axis::Prepare(int newSpan, int newCount, int newLow, int newHigh) {
  // The tables depend on these four numbers alone, so they are kept from call to call until the
  // place or its clipping changes.
  if (newSpan == span && newCount == count && newLow == low && newHigh == high) return;
  span = newSpan;
  count = newCount;
  low = newLow;
  high = newHigh;
  first.clear();
  under.clear();
  offset.clear();
  overlaps.clear();
  blended.clear();
  firstUsed = count;
  endUsed = 0;
  for (int t = low; t < high; ++t) {
    // The window pixel and picture pixel i, in units of 1/span of a picture pixel.
    const long long begin = static_cast<long long>(t) * count;
    const long long end = begin + count;
    const int i0 = static_cast<int>(begin / span);
    // end is exclusive. Without the - 1, a window pixel that stops exactly on a picture edge would
    // also take in the next picture pixel with weight 0: with count 320 and span 640, pixel 1 ends
    // at 640 and must stay in picture pixel 0.
    const int i1 = static_cast<int>((end - 1) / span);
    first.push_back(i0);
    under.push_back(i1 - i0 + 1);
    offset.push_back(static_cast<int>(overlaps.size()));
    for (int i = i0; i <= i1; ++i) {
      const long long from = std::max(begin, static_cast<long long>(i) * span);
      const long long to = std::min(end, static_cast<long long>(i + 1) * span);
      overlaps.push_back(static_cast<std::uint16_t>(to - from));
    }
    if (i1 > i0) blended.push_back(t - low);
    firstUsed = std::min(firstUsed, i0);
    endUsed = std::max(endUsed, i1 + 1);
  }
}

void SharpScaler::Scale(const std::uint8_t* picture, const std::array<std::uint32_t, 256>& colours,
                        std::uint32_t black, const PixelRect& place, const PixelBuffer& target) {
  // The rectangle may hang over the window's edges. Only the visible part gets table entries,
  // counted from the rectangle's own corner: with place.x at -10, left is 0 and low becomes 10.
  const int left = std::clamp(place.x, 0, target.size.width);
  const int right = std::clamp(place.x + place.width, left, target.size.width);
  const int top = std::clamp(place.y, 0, target.size.height);
  const int bottom = std::clamp(place.y + place.height, top, target.size.height);
  columns_.Prepare(place.width, kScreenWidth, left - place.x, right - place.x);
  rows_.Prepare(place.height, kScreenHeight, top - place.y, bottom - place.y);

  const int width = right - left;
  const bool anyBlendedColumn = !columns_.blended.empty();
  const int usedFrom = columns_.firstUsed;
  const int usedTo = columns_.endUsed;
  int previousSolidRow = -1;
  for (int y = 0; y < target.size.height; ++y) {
    std::uint32_t* row = Row(target, y);
    if (y < top || y >= bottom) {
      std::fill_n(row, target.size.width, black);
      continue;
    }
    std::fill_n(row, left, black);
    std::fill(row + right, row + target.size.width, black);

    const int r = y - top;
    const int pictureRow = rows_.first[static_cast<std::size_t>(r)];
    const int rowsUnder = rows_.under[static_cast<std::size_t>(r)];
    if (rowsUnder == 1 && pictureRow == previousSolidRow) {
      // Wholly inside the same picture row as the window row above: the same pixels.
      std::memcpy(row + left, Row(target, y - 1) + left,
                  static_cast<std::size_t>(width) * sizeof(std::uint32_t));
      continue;
    }
    // After a mixed row this is -1, which matches no picture row, so the copy above does not
    // repeat mixed pixels.
    previousSolidRow = rowsUnder == 1 ? pictureRow : -1;

    if (rowsUnder == 1) {
      const std::uint8_t* pixels = picture + pictureRow * kScreenWidth;
      for (int i = usedFrom; i < usedTo; ++i) rowColours_[i] = colours[pixels[i]];
      if (anyBlendedColumn) {
        for (int i = usedFrom; i < usedTo; ++i) {
          for (int lane = 0; lane < kLanes; ++lane) {
            // A single picture row carries the full weight of kRowTotal, which puts these sums on
            // the same scale as the mixed rows and lets both be divided by kArea later.
            rowSums_[i * kLanes + lane] = kRowTotal * Lane(rowColours_[i], lane);
          }
        }
      }
    } else {
      const std::uint16_t* weights =
          rows_.overlaps.data() + rows_.offset[static_cast<std::size_t>(r)];
      for (int i = usedFrom; i < usedTo; ++i) {
        std::uint32_t sums[kLanes] = {};
        for (int k = 0; k < rowsUnder; ++k) {
          const std::uint32_t colour = colours[picture[(pictureRow + k) * kScreenWidth + i]];
          // The weights of a row add up to 200, so a sum is at most 200 * 255 = 51000. Weighted
          // again over the columns it is at most 64000 * 255 = 16320000, which still fits 32 bits.
          for (int lane = 0; lane < kLanes; ++lane) sums[lane] += weights[k] * Lane(colour, lane);
        }
        std::uint32_t mean = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
          rowSums_[i * kLanes + lane] = sums[lane];
          // Adding half the divisor rounds to the nearest value: a sum of 25500 gives 25600 / 200
          // = 128. The division binds tighter than the shift.
          mean |= (sums[lane] + kRowTotal / 2) / kRowTotal << (8 * lane);
        }
        rowColours_[i] = mean;
      }
    }

    // Columns wholly inside one picture column show its colour for this row;
    // the columns that a pixel edge crosses are then worked out over their area.
    std::uint32_t* out = row + left;
    const int* firstColumn = columns_.first.data();
    for (int x = 0; x < width; ++x) out[x] = rowColours_[firstColumn[x]];
    for (const int x : columns_.blended) {
      const std::size_t at = static_cast<std::size_t>(x);
      const std::uint16_t* weights = columns_.overlaps.data() + columns_.offset[at];
      const std::uint32_t* sums = rowSums_.data() + firstColumn[at] * kLanes;
      std::uint32_t total[kLanes] = {};
      for (int k = 0; k < columns_.under[at]; ++k) {
        for (int lane = 0; lane < kLanes; ++lane)
          total[lane] += weights[k] * sums[k * kLanes + lane];
      }
      std::uint32_t mean = 0;
      for (int lane = 0; lane < kLanes; ++lane)
        mean |= (total[lane] + kArea / 2) / kArea << (8 * lane);
      out[x] = mean;
    }
  }
}

}  // namespace quorvane
