#include "machine/host_support/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace quorvane {
namespace {

constexpr int kLanes = 4;  // the bytes of a pixel, one channel each
// The overlaps under a window pixel add up to the picture's count of rows
// down a column and of columns along a row; over its area, to their product.
constexpr std::uint32_t kRowTotal = kScreenHeight;
constexpr std::uint32_t kArea = std::uint32_t{kScreenWidth} * kScreenHeight;

std::uint32_t* Row(const PixelBuffer& target, int y) {
  return reinterpret_cast<std::uint32_t*>(target.pixels +
                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
}

std::uint8_t* Bytes(std::uint32_t* colours) {
  return reinterpret_cast<std::uint8_t*>(colours);
}

// A channel's sum over a window pixel's area, rounded to the nearest level.
// Dividing by 256 and then by 250 is dividing by 64000, and keeps to 16 bits.
std::uint8_t AreaMean(std::uint32_t sum) {
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>((sum + kArea / 2) >> 8) / 250);
}

}  // namespace

void SharpScaler::Axis::Prepare(int newSpan, int newCount, int newLow, int newHigh) {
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
  mostUnder = 0;
  for (int t = low; t < high; ++t) {
    // The window pixel and picture pixel i, in units of 1/span of a picture pixel.
    const long long begin = static_cast<long long>(t) * count;
    const long long end = begin + count;
    const int i0 = static_cast<int>(begin / span);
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
    mostUnder = std::max(mostUnder, i1 - i0 + 1);
  }
}

void SharpScaler::MeanOfPictureRows(const std::uint8_t* picture, int firstRow, int rowsUnder,
                                    const std::uint16_t* overlaps, bool sumsNeeded) {
  const int from = columns_.firstUsed;
  const int to = columns_.endUsed;
  const int bytes = (to - from) * kLanes;
  std::uint8_t* means = Bytes(rowColours_.data()) + from * kLanes;
  std::uint16_t* sums = rowSums_.data() + from * kLanes;
  const std::uint8_t* pixels = picture + firstRow * kScreenWidth;
  if (rowsUnder == 1) {
    // Every window pixel of the row lies in this picture row.
    for (int i = from; i < to; ++i) rowColours_[i] = colours_[pixels[i]];
    if (sumsNeeded) {
      for (int k = 0; k < bytes; ++k) sums[k] = static_cast<std::uint16_t>(kRowTotal * means[k]);
    }
    return;
  }
  if (rowsUnder == 2) {
    for (int i = from; i < to; ++i) {
      upper_[i] = colours_[pixels[i]];
      lower_[i] = colours_[pixels[i + kScreenWidth]];
    }
    const std::uint8_t* upper = Bytes(upper_.data()) + from * kLanes;
    const std::uint8_t* lower = Bytes(lower_.data()) + from * kLanes;
    const std::uint16_t upperOverlap = overlaps[0];
    const std::uint16_t lowerOverlap = overlaps[1];
    for (int k = 0; k < bytes; ++k) {
      const auto sum =
          static_cast<std::uint16_t>(upper[k] * upperOverlap + lower[k] * lowerOverlap);
      sums[k] = sum;
      means[k] = static_cast<std::uint8_t>((sum + kRowTotal / 2) / kRowTotal);
    }
    return;
  }
  // Smaller than the picture: several picture rows under the window row.
  for (int k = 0; k < bytes; ++k) sums[k] = 0;
  for (int r = 0; r < rowsUnder; ++r) {
    const std::uint8_t* row = pixels + r * kScreenWidth;
    for (int i = from; i < to; ++i) {
      const std::uint8_t* colour = Bytes(&colours_[row[i]]);
      for (int lane = 0; lane < kLanes; ++lane) {
        sums[(i - from) * kLanes + lane] = static_cast<std::uint16_t>(
            sums[(i - from) * kLanes + lane] + overlaps[r] * colour[lane]);
      }
    }
  }
  for (int k = 0; k < bytes; ++k) {
    means[k] = static_cast<std::uint8_t>((sums[k] + kRowTotal / 2) / kRowTotal);
  }
}

void SharpScaler::MeanOverBlendedColumns(std::uint32_t* out) {
  const std::vector<int>& blended = columns_.blended;
  if (columns_.mostUnder > 2) {
    // Smaller than the picture: any number of picture columns under a window column.
    for (const int x : blended) {
      const std::size_t at = static_cast<std::size_t>(x);
      const std::uint16_t* overlaps = columns_.overlaps.data() + columns_.offset[at];
      const std::uint16_t* sums = rowSums_.data() + columns_.first[at] * kLanes;
      std::uint32_t colour = 0;
      for (int lane = 0; lane < kLanes; ++lane) {
        std::uint32_t total = 0;
        for (int k = 0; k < columns_.under[at]; ++k) total += overlaps[k] * sums[k * kLanes + lane];
        Bytes(&colour)[lane] = AreaMean(total);
      }
      out[x] = colour;
    }
    return;
  }
  const std::size_t count = blended.size();
  for (std::size_t j = 0; j < count; ++j) {
    const std::uint16_t* sums =
        rowSums_.data() + columns_.first[static_cast<std::size_t>(blended[j])] * kLanes;
    std::memcpy(&leftSums_[j * kLanes], sums, kLanes * sizeof(std::uint16_t));
    std::memcpy(&rightSums_[j * kLanes], sums + kLanes, kLanes * sizeof(std::uint16_t));
  }
  std::uint8_t* means = Bytes(blendedColours_.data());
  for (std::size_t k = 0; k < count * kLanes; ++k) {
    means[k] = AreaMean(std::uint32_t{leftSums_[k]} * leftOverlaps_[k] +
                        std::uint32_t{rightSums_[k]} * rightOverlaps_[k]);
  }
  for (std::size_t j = 0; j < count; ++j) out[blended[j]] = blendedColours_[j];
}

void SharpScaler::Scale(const std::uint8_t* picture, const std::array<std::uint32_t, 256>& colours,
                        std::uint32_t black, const PixelRect& place, const PixelBuffer& target) {
  const int left = std::clamp(place.x, 0, target.size.width);
  const int right = std::clamp(place.x + place.width, left, target.size.width);
  const int top = std::clamp(place.y, 0, target.size.height);
  const int bottom = std::clamp(place.y + place.height, top, target.size.height);
  const bool columnsChanged = columns_.span != place.width || columns_.low != left - place.x ||
                              columns_.high != right - place.x;
  columns_.Prepare(place.width, kScreenWidth, left - place.x, right - place.x);
  rows_.Prepare(place.height, kScreenHeight, top - place.y, bottom - place.y);
  if (columnsChanged) {
    // Each blended column's two overlaps, once per channel.
    const std::size_t lanes = columns_.blended.size() * kLanes;
    leftSums_.assign(lanes, 0);
    rightSums_.assign(lanes, 0);
    leftOverlaps_.assign(lanes, 0);
    rightOverlaps_.assign(lanes, 0);
    blendedColours_.assign(columns_.blended.size(), 0);
    if (columns_.mostUnder <= 2) {
      for (std::size_t k = 0; k < lanes; ++k) {
        const std::size_t at = static_cast<std::size_t>(columns_.blended[k / kLanes]);
        leftOverlaps_[k] = columns_.overlaps[static_cast<std::size_t>(columns_.offset[at])];
        rightOverlaps_[k] = columns_.overlaps[static_cast<std::size_t>(columns_.offset[at]) + 1];
      }
    }
  }
  colours_ = colours;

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

    const std::size_t r = static_cast<std::size_t>(y - top);
    const int pictureRow = rows_.first[r];
    int rowsUnder = rows_.under[r];
    if (rowsUnder == 2 && usedTo > usedFrom &&
        std::memcmp(picture + pictureRow * kScreenWidth + usedFrom,
                    picture + (pictureRow + 1) * kScreenWidth + usedFrom,
                    static_cast<std::size_t>(usedTo - usedFrom)) == 0) {
      // Two picture rows alike (as across a plain background): their mean
      // is either of them, exactly.
      rowsUnder = 1;
    }
    if (rowsUnder == 1 && pictureRow == previousSolidRow) {
      // Wholly inside the same picture row as the window row above: the same pixels.
      std::memcpy(row + left, Row(target, y - 1) + left,
                  static_cast<std::size_t>(width) * sizeof(std::uint32_t));
      continue;
    }
    previousSolidRow = rowsUnder == 1 ? pictureRow : -1;
    MeanOfPictureRows(picture, pictureRow, rowsUnder, rows_.overlaps.data() + rows_.offset[r],
                      anyBlendedColumn);

    // Columns wholly inside one picture column show its colour for this row;
    // those that a pixel edge crosses are then worked out over their area.
    std::uint32_t* out = row + left;
    const int* firstColumn = columns_.first.data();
    for (int x = 0; x < width; ++x) out[x] = rowColours_[firstColumn[x]];
    if (anyBlendedColumn) MeanOverBlendedColumns(out);
  }
}

}  // namespace quorvane
