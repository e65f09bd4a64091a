#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine/video/frame_rows.h"
#include "machine/video/video_picture.h"
#include "machine/video/yuv_frame.h"

namespace quorvane {

// The size of a video's frames: scale x 320 by scale x 240, the 4:3 frame of
// the picture, as the window at that scale shows it.
struct FrameSize {
  int width = 0;
  int height = 0;
  static FrameSize OfScale(int scale) { return {320 * scale, 240 * scale}; }
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// Paints pictures into frames of one size, the picture filling the whole
// frame, scaled sharp as in the window (machine/host_support/sharp_scaler.h): each frame
// pixel the area-weighted mean of the picture pixels under it, each palette
// colour spread over 8 bits as in a snapshot (63 gives 255). The width is a
// whole multiple of the picture's, so each frame column lies in one picture
// column, and a frame row lies on one or two picture rows (frame_rows.h).
//
// A frame is painted either as 32-bit pixels 0x00RRGGBB or as the planes of
// Y'CbCr 4:2:0 (yuv_frame.h), each from tables of the palette's 256
// colours; only the blended rows between two picture rows need arithmetic.
// Painting into the same place as the last time repaints only the rows that
// show picture rows that changed since; another place is painted whole.
class FramePainter {
 public:
  explicit FramePainter(FrameSize size);

  FrameSize Size() const { return size_; }
  // Into `width` pixels to a row, rows from the top, one after the other.
  void Paint(const VideoPicture& picture, std::uint32_t* frame) {
    PaintRgb(picture, frame, size_.width * 4);
  }
  // Rows `stride` bytes apart.
  void PaintRgb(const VideoPicture& picture, std::uint32_t* frame, int stride);
  void PaintYuv(const VideoPicture& picture, const YuvPlanes& planes);

 private:
  // The frame rows to paint, into changed_, and the tables of the palette.
  void FindChanges(const VideoPicture& picture, const YuvPlanes& place);
  // The colours of frame row y, one per picture column.
  const std::uint32_t* RowColours(const VideoPicture& picture, int y);

  FrameSize size_;
  int scale_;
  std::vector<FrameRow> rows_;
  // The picture columns of frame columns 2x and 2x + 1, for chroma column x.
  std::vector<int> leftColumn_;
  std::vector<int> rightColumn_;
  std::vector<bool> changed_;
  // The last picture painted and where, once painted.
  VideoPicture painted_;
  YuvPlanes place_;
  bool anyPainted_ = false;
  // The palette's colours and their Y' and unrounded chroma products.
  std::array<std::uint32_t, 256> colours_{};
  std::array<std::uint8_t, 256> luma_{};
  std::array<std::int32_t, 256> cb_{};
  std::array<std::int32_t, 256> cr_{};
  // Per picture column, for the rows in hand.
  std::array<std::uint32_t, kScreenWidth> rowColours_{};
  std::array<std::uint8_t, kScreenWidth> rowLuma_{};
  std::array<std::array<std::int32_t, kScreenWidth>, 2> rowCb_{};
  std::array<std::array<std::int32_t, kScreenWidth>, 2> rowCr_{};
};

}  // namespace quorvane
