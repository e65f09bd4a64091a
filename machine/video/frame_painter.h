#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine/host_support/sharp_scaler.h"
#include "machine/video/video_picture.h"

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
// frame, scaled sharp as in the window (machine/sharp_scaler.h):
// each frame pixel the area-weighted mean of the picture pixels under it,
// each palette colour spread over 8 bits as in a snapshot (63 gives 255).
// Frames are 32-bit pixels 0x00RRGGBB, `width` to a row, rows from the top.
class FramePainter {
 public:
  explicit FramePainter(FrameSize size) : size_(size) {}

  FrameSize Size() const { return size_; }
  void Paint(const VideoPicture& picture, std::uint32_t* frame);

 private:
  FrameSize size_;
  SharpScaler scaler_;
};

}  // namespace quorvane
