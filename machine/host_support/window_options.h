#pragma once

#include <functional>
#include <string>

#include "machine/host_support/frame_pacer.h"
#include "machine/host_support/picture_filter.h"
#include "machine/host_support/run_capture.h"
#include "machine/screen.h"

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
  bool gamepads = true;    // gamepads type the game's keys (--no-gamepad: ignored)
  std::string shotFolder;  // where screenshots go ("" or ".": the current folder)

  // What the window cannot do by itself, given by the program: write the
  // screen as a picture file (PrintScreen; false with the reason when it
  // cannot), and follow the run with a capture (Ctrl+Alt+F5). Either may be missing.
  std::function<bool(const Screen&, const std::string& path, std::string& failure)> writePicture;
  RunCapture* capture = nullptr;
};

}  // namespace quorvane
