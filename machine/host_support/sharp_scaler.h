#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine/host_support/pixel_buffer.h"
#include "machine/screen.h"

namespace quorvane {

// Scales the 320 x 200 picture to any size so that every picture pixel covers
// the same area of the window. Each window pixel shows the mean of the picture
// pixels under it, each weighted by the fraction of the window pixel that it
// covers; per channel, in whole levels, rounded to the nearest (a half up).
// A window pixel wholly inside one picture pixel shows that pixel's colour
// exactly, so at whole-number factors this is nearest neighbour.
//
// The arithmetic is exact. Along a window span of n pixels showing N picture
// pixels, window pixel t covers [t N, (t + 1) N) and picture pixel i covers
// [i n, (i + 1) n), in units of 1/n of a picture pixel: the overlaps are whole
// numbers that add up to N. A window pixel's colour is then the sum of column
// overlap x row overlap x colour over the picture pixels under it, divided by
// 320 x 200.
//
// What lies under each window column and row is worked out once per size; a
// frame looks up each picture pixel once per window row that it falls in, and
// does arithmetic only for the window rows and columns that a pixel edge
// crosses.
class SharpScaler {
 public:
  // Draws the picture (palette indices, kScreenWidth to a row, kScreenHeight
  // rows) into `place` of the target in the palette's `colours`, and paints
  // the rest of the target in `black`. Each byte of a colour is one channel,
  // so any 32-bit pixel format with 8-bit channels will do. Whatever of the
  // place lies outside the target is cut away.
  void Scale(const std::uint8_t* picture, const std::array<std::uint32_t, 256>& colours,
             std::uint32_t black, const PixelRect& place, const PixelBuffer& target);

 private:
  // What lies under each visible window pixel of one axis.
  struct Axis {
    // Window pixels [low, high) of a span of `span`, showing `count` picture
    // pixels. Does nothing when nothing changed.
    void Prepare(int span, int count, int low, int high);

    int span = -1;
    int count = -1;
    int low = -1;
    int high = -1;
    // Per visible window pixel (from `low`): the first picture pixel under it,
    // how many there are, and where their overlaps start in `overlaps`.
    std::vector<int> first;
    std::vector<int> under;
    std::vector<int> offset;
    std::vector<std::uint16_t> overlaps;
    // The visible window pixels (from `low`) that lie on more than one picture pixel.
    std::vector<int> blended;
    // The picture pixels [firstUsed, endUsed) lie under the visible window
    // pixels, at most mostUnder under any one.
    int firstUsed = 0;
    int endUsed = 0;
    int mostUnder = 0;
  };

  void MeanOfPictureRows(const std::uint8_t* picture, int firstRow, int rowsUnder,
                         const std::uint16_t* overlaps, bool sumsNeeded);
  void MeanOverBlendedColumns(std::uint32_t* out);

  Axis columns_;
  Axis rows_;
  std::array<std::uint32_t, 256> colours_{};
  // Each byte of a 32-bit colour is one channel: the channel arithmetic runs
  // over the colours as bytes, whatever order the channels are in.
  //
  // For the window row in hand, per picture column: the colour that a window
  // pixel wholly inside that column shows, and each channel summed over the
  // picture rows under the window row, weighted by their overlaps (at most
  // 200 x 255, so 16 bits hold it).
  std::array<std::uint32_t, kScreenWidth> rowColours_{};
  std::array<std::uint16_t, kScreenWidth * 4> rowSums_{};
  // The colours of the two picture rows under a window row.
  std::array<std::uint32_t, kScreenWidth> upper_{};
  std::array<std::uint32_t, kScreenWidth> lower_{};
  // Per window column that lies on two picture columns, per channel: the sums
  // of the left and right picture column, their overlaps, and the result.
  std::vector<std::uint16_t> leftSums_;
  std::vector<std::uint16_t> rightSums_;
  std::vector<std::uint16_t> leftOverlaps_;
  std::vector<std::uint16_t> rightOverlaps_;
  std::vector<std::uint32_t> blendedColours_;
};

}  // namespace quorvane
