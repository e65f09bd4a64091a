#pragma once

#include "machine/video/video_file.h"
#include "machine/video/video_module.h"

namespace quorvane::testing {

// Videos made in the process by the encoders linked in, without the module
// that the program loads.
inline void UseLinkedVideoFiles() {
  quorvane::UseLinkedVideoFiles([]() -> VideoOutput* { return new VideoFile(); });
}

}  // namespace quorvane::testing
