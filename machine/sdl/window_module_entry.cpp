// The window module's entry (machine/sdl/sdl_host.h): the one symbol the
// program looks up in it.
#include "machine/sdl/sdl_host.h"

extern "C" __attribute__((visibility("default"))) quorvane::Host* quorvane_make_window_host(
    const quorvane::WindowOptions* options, const quorvane::PlayerSettings* settings) {
  return quorvane::MakeSdlHost(*options, *settings).release();
}
