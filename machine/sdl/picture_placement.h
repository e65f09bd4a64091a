#pragma once

#include "machine/host_support/pixel_buffer.h"

namespace quorvane {

// How the 320 x 200 picture is laid into the window.
struct Placement {
  bool keepAspect = true;     // the picture fills a 4:3 frame: each pixel 1.2 times as tall as wide
  bool integerScale = false;  // every pixel the same whole number of window pixels wide and tall
};

// The window at a scale factor of 1, and its smallest size: 320 x 240, the
// 4:3 frame of the picture.
inline constexpr PixelSize kWindowUnit{320, 240};

// Where the picture goes in a window of `window` pixels: as large as fits,
// centred, with black bars where the window's shape differs. With whole-number
// factors and 4:3, a pixel n wide is the whole number nearest 1.2 n tall.
PixelRect PlacePicture(PixelSize window, const Placement& placement);

}  // namespace quorvane
