#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "machine/video/video_picture.h"

namespace quorvane {

// A run as a looping GIF89a animation, lossless: the 320 x 200 screen in its
// own palette, each pixel a scale x scale block, with the pixel aspect field
// saying that the pixels are taller than wide (the 4:3 picture).
//
// Frames come at the display's rate; a GIF's delays are whole hundredths of
// a second, and browsers show delays under two hundredths as ten. So frames
// are merged: each image of the GIF shows the screen of the first frame that
// it stands for, and lasts at least two hundredths, and its delay ends at the
// hundredth nearest to the end of its last frame, so that at every image the
// delays so far are within half a hundredth of the frames' time. An image
// holds only the rectangle that changed since the image before (the rest is
// left in place); a changed palette is shown whole in a colour map of its own.
class GifAnimation {
 public:
  explicit GifAnimation(int scale) : scale_(scale) {}

  // The picture for `frames` more frames.
  void Show(const VideoPicture& picture, int frames);
  // The last image, its delay up to the end of the last frame, and the end.
  void Finish();

  // The bytes made so far and not yet taken; the caller writes them out.
  std::vector<std::uint8_t>& Bytes() { return bytes_; }
  std::int64_t Frames() const { return frames_; }

  // The hundredth of a second nearest to the start of a frame (a half up).
  static std::int64_t HundredthsAt(std::int64_t frame);

 private:
  void Emit(const VideoPicture& picture, std::int64_t delay);
  void Header(const VideoPicture& first);

  int scale_;
  std::int64_t frames_ = 0;
  // The picture waiting for its delay, from frame heldFrom on.
  std::optional<VideoPicture> held_;
  std::int64_t heldFrom_ = 0;
  // The last image written, and the palette of the global colour map.
  std::optional<VideoPicture> shown_;
  Palette global_{};
  std::vector<std::uint8_t> bytes_;
};

}  // namespace quorvane
