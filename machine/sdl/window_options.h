#pragma once

#include "machine/host_kit/frame_pacer.h"
#include "machine/host_kit/picture_filter.h"

namespace quorvane {

// How the windowed host shows the game and what it takes keys from; set from
// the command line.
struct WindowOptions {
  int scale = 3;              // window of scale x 320 by scale x 240
  bool keepAspect = true;     // stretch 320 x 200 to 4:3 (--no-aspect: square pixels)
  bool integerScale = false;  // whole-number scale factors only
  PictureFilter filter = PictureFilter::kSharp;
  bool fullscreen = false;
  double framesPerSecond = FramePacer::kFramesPerSecond;  // 0: unpaced
  bool gamepads = true;  // gamepads type the game's keys (--no-gamepad: ignored)
};

}  // namespace quorvane
