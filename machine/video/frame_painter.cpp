/*
 * Scales palette pictures up into RGB or YUV frames, repainting only what changed. Both paint
 * methods first call FindChanges, which refreshes the colour tables and marks the frame rows that
 * differ from the last picture. Rows not marked are left alone, so the caller's buffer must still
 * hold what was painted there last time. Neighbouring frame rows with the same source are copied
 * instead of computed again.
 */
#include "machine/video/frame_painter.h"

#include <algorithm>
#include <cstring>

namespace quorvane {
namespace {

// Each of `count` values `scale` times in a row.
template <typename T>
void Widen(const T* values, int count, int scale, T* out) {
  // Every case gives what the default would; the common small scales are just written out.
  switch (scale) {
    case 1:
      std::copy_n(values, count, out);
      return;
    case 2:
      for (int c = 0; c < count; ++c) out[2 * c] = out[2 * c + 1] = values[c];
      return;
    case 3:
      for (int c = 0; c < count; ++c) out[3 * c] = out[3 * c + 1] = out[3 * c + 2] = values[c];
      return;
    default:
      for (int c = 0; c < count; ++c) std::fill_n(out + c * scale, scale, values[c]);
  }
}

// Two frame rows that show the same: each on the same single picture row.
bool SameSource(const FrameRow& a, const FrameRow& b) {
  // Blended rows never match, even when their weights are equal, and are computed each time.
  return a.lower == 0 && b.lower == 0 && a.first == b.first;
}

// `y` is widened before multiplying so that a large plane cannot overflow an int. For 32-bit
// pixels the plane and stride must be multiples of 4.
template <typename T>
T* RowOf(std::uint8_t* plane, int stride, int y) {
  return reinterpret_cast<T*>(plane + static_cast<std::ptrdiff_t>(y) * stride);
}

}  // namespace

// The width must be a whole multiple of kScreenWidth: the division drops any remainder, and Widen
// fills just `scale_` x kScreenWidth columns.
FramePainter::FramePainter(FrameSize size)
    : size_(size),
      scale_(size.width / kScreenWidth),
      rows_(FrameRowsOf(size.height)),
      changed_(static_cast<std::size_t>(size.height)) {
  // The picture columns under the two frame columns of each chroma sample. At scale 3, sample 1
  // covers frame columns 2 and 3, which show picture columns 0 and 1.
  for (int x = 0; x < size.width / 2; ++x) {
    leftColumn_.push_back(2 * x / scale_);
    rightColumn_.push_back((2 * x + 1) / scale_);
  }
}

void FramePainter::FindChanges(const VideoPicture& picture, const YuvPlanes& place) {
  const bool newPalette = !anyPainted_ || picture.palette != painted_.palette;
  // A new palette changes how equal indices look, and another buffer does not hold the last
  // picture. Either way, comparing pixels is not enough.
  const bool whole = newPalette || place != place_;
  if (newPalette) {
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      const PaletteEntry& entry = picture.palette[i];
      // Packed as 0xRRGGBB, the layout RowColours takes apart again with its shifts.
      const std::uint32_t colour = static_cast<std::uint32_t>(EightBitComponent(entry.red)) << 16 |
                                   static_cast<std::uint32_t>(EightBitComponent(entry.green)) << 8 |
                                   EightBitComponent(entry.blue);
      colours_[i] = colour;
      luma_[i] = yuv::Luma(colour);
      cb_[i] = yuv::CbProduct(colour);
      cr_[i] = yuv::CrProduct(colour);
    }
  }
  std::array<bool, kScreenHeight> rowChanged{};
  for (int i = 0; i < kScreenHeight; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * kScreenWidth;
    rowChanged[static_cast<std::size_t>(i)] =
        whole ||
        std::memcmp(picture.pixels.data() + at, painted_.pixels.data() + at, kScreenWidth) != 0;
  }
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    const FrameRow& row = rows_[y];
    // A blended row also depends on the picture row below its first. The test of `lower` also
    // keeps a row that shows only the last picture row from indexing past the end.
    changed_[y] = rowChanged[static_cast<std::size_t>(row.first)] ||
                  (row.lower != 0 && rowChanged[static_cast<std::size_t>(row.first + 1)]);
  }
  // Stored only after the comparisons above. From here the picture counts as painted, so the
  // caller must go on to paint every marked row.
  painted_ = picture;
  place_ = place;
  anyPainted_ = true;
}

// The result points into `rowColours_` and lasts until the next call. The colours come from the
// table FindChanges fills, so that has to run first.
const std::uint32_t* FramePainter::RowColours(const VideoPicture& picture, int y) {
  const FrameRow& row = rows_[static_cast<std::size_t>(y)];
  const std::uint8_t* upper = picture.pixels.data() + row.first * kScreenWidth;
  if (row.lower == 0) {
    for (int c = 0; c < kScreenWidth; ++c) rowColours_[c] = colours_[upper[c]];
    return rowColours_.data();
  }
  // Each channel the weighted mean of the two, rounded to the nearest level
  // (a half up).
  const std::uint8_t* lower = upper + kScreenWidth;
  for (int c = 0; c < kScreenWidth; ++c) {
    const std::uint32_t a = colours_[upper[c]];
    const std::uint32_t b = colours_[lower[c]];
    std::uint32_t mean = 0;
    for (const int shift : {0, 8, 16}) {
      const std::uint32_t sum = (a >> shift & 0xFF) * row.upper + (b >> shift & 0xFF) * row.lower;
      // The weights add up to kScreenHeight, 200. Levels 100 and 101 at 100 each give 20100, and
      // (20100 + 100) / 200 is 101.
      mean |= (sum + kScreenHeight / 2) / kScreenHeight << shift;
    }
    rowColours_[c] = mean;
  }
  return rowColours_.data();
}

void FramePainter::PaintRgb(const VideoPicture& picture, std::uint32_t* frame, int stride) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(frame);
  // An RGB frame is described as a single plane, so changing between RGB and YUV also counts as a
  // new place and repaints everything.
  FindChanges(picture, YuvPlanes{{bytes, nullptr, nullptr}, {stride, 0, 0}});
  for (int y = 0; y < size_.height; ++y) {
    if (!changed_[static_cast<std::size_t>(y)]) continue;
    std::uint32_t* out = RowOf<std::uint32_t>(bytes, stride, y);
    if (y > 0 && changed_[static_cast<std::size_t>(y - 1)] &&
        SameSource(rows_[static_cast<std::size_t>(y)], rows_[static_cast<std::size_t>(y - 1)])) {
      // The row above is already finished in this frame. Only the visible pixels are copied, not
      // the padding up to the stride.
      std::memcpy(out, RowOf<std::uint32_t>(bytes, stride, y - 1),
                  static_cast<std::size_t>(size_.width) * 4);
      continue;
    }
    Widen(RowColours(picture, y), kScreenWidth, scale_, out);
  }
}

// One chroma sample covers two frame rows and two frame columns, so rows are painted in pairs.
void FramePainter::PaintYuv(const VideoPicture& picture, const YuvPlanes& planes) {
  FindChanges(picture, planes);
  int lastPainted = -1;  // the frame row whose values are in hand
  for (int pair = 0; pair < size_.height / 2; ++pair) {
    // A change in either row repaints both, since their shared chroma needs the values of both.
    if (!changed_[static_cast<std::size_t>(2 * pair)] &&
        !changed_[static_cast<std::size_t>(2 * pair + 1)]) {
      continue;
    }
    for (int half = 0; half < 2; ++half) {
      const int y = 2 * pair + half;
      std::uint8_t* luma = RowOf<std::uint8_t>(planes.planes[0], planes.strides[0], y);
      std::array<std::int32_t, kScreenWidth>& cb = rowCb_[static_cast<std::size_t>(half)];
      std::array<std::int32_t, kScreenWidth>& cr = rowCr_[static_cast<std::size_t>(half)];
      // `lastPainted` falls behind when a pair is skipped. If rows 6 and 7 were skipped, row 8
      // must not copy, because `rowCb_` and `rowCr_` still hold an older row.
      if (y > 0 && lastPainted == y - 1 &&
          SameSource(rows_[static_cast<std::size_t>(y)], rows_[static_cast<std::size_t>(y - 1)])) {
        // Most rows of a scaled picture repeat the one above.
        std::memcpy(luma, luma - planes.strides[0], static_cast<std::size_t>(size_.width));
        // The other slot holds the row above: for the upper half, that is the lower row of the
        // previous pair, not yet overwritten.
        cb = rowCb_[static_cast<std::size_t>(1 - half)];
        cr = rowCr_[static_cast<std::size_t>(1 - half)];
        lastPainted = y;
        continue;
      }
      const FrameRow& row = rows_[static_cast<std::size_t>(y)];
      if (row.lower == 0) {
        const std::uint8_t* pixels = picture.pixels.data() + row.first * kScreenWidth;
        for (int c = 0; c < kScreenWidth; ++c) {
          rowLuma_[c] = luma_[pixels[c]];
          cb[c] = cb_[pixels[c]];
          cr[c] = cr_[pixels[c]];
        }
      } else {
        // A blend is in general no palette colour, so its values are computed per pixel instead of
        // looked up.
        const std::uint32_t* colours = RowColours(picture, y);
        for (int c = 0; c < kScreenWidth; ++c) {
          rowLuma_[c] = yuv::Luma(colours[c]);
          cb[c] = yuv::CbProduct(colours[c]);
          cr[c] = yuv::CrProduct(colours[c]);
        }
      }
      // Only luma is widened to frame width. Chroma stays at picture width and is picked through
      // the column tables below.
      Widen(rowLuma_.data(), kScreenWidth, scale_, luma);
      lastPainted = y;
    }
    std::uint8_t* cbOut = RowOf<std::uint8_t>(planes.planes[1], planes.strides[1], pair);
    std::uint8_t* crOut = RowOf<std::uint8_t>(planes.planes[2], planes.strides[2], pair);
    const std::int32_t* upperCb = rowCb_[0].data();
    const std::int32_t* lowerCb = rowCb_[1].data();
    const std::int32_t* upperCr = rowCr_[0].data();
    const std::int32_t* lowerCr = rowCr_[1].data();
    for (std::size_t x = 0; x < leftColumn_.size(); ++x) {
      const int l = leftColumn_[x];
      const int r = rightColumn_[x];
      // The sum over the 2 x 2 frame pixels of one sample. At scale 2 both columns are the same
      // picture column, so `l` equals `r` and each value counts twice.
      cbOut[x] = yuv::Chroma(upperCb[l] + upperCb[r] + lowerCb[l] + lowerCb[r]);
      crOut[x] = yuv::Chroma(upperCr[l] + upperCr[r] + lowerCr[l] + lowerCr[r]);
    }
  }
}

}  // namespace quorvane
