#pragma once

#include <memory>

#include "machine/host.h"
#include "machine/host_support/window_options.h"

namespace quorvane {

// The host that plays in a window: start-up text and keys on the terminal
// until the graphics mode opens the window, then the picture, keys and beep
// in the window, frames of play paced to the chosen rate. Closing the window
// ends the program as EndProgram does. A window that cannot open ends the
// program with status 1 and SDL's reason on standard error.
//
// Ctrl+Alt+F5 (or Shift+PrintScreen) starts and stops the options' capture of
// the run, if there is one.
std::unique_ptr<Host> MakeSdlHost(const WindowOptions& options);

}  // namespace quorvane
