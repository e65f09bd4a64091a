// The video module's entry (machine/video/video_module.h): the one symbol the
// program looks up in it.
#include "machine/video/video_file.h"

extern "C" __attribute__((visibility("default"))) quorvane::VideoOutput*
quorvane_make_video_file() {
  return new quorvane::VideoFile();
}
