#pragma once

#include <memory>

#include "machine/host.h"
#include "machine/host_support/window_options.h"
#include "machine/input/player_settings.h"

namespace quorvane {

// The host that plays in a window: start-up text and keys on the terminal
// until the graphics mode opens the window, then the picture, keys and beep
// in the window, frames of play paced to the chosen rate. Closing the window
// ends the program as EndProgram does. A window that cannot open ends the
// program with status 1 and SDL's reason on standard error.
//
// Ctrl+Alt+F5 (or Shift+PrintScreen) starts and stops the options' capture of
// the run, if there is one. Play reads the window's keys and pads as the
// player's settings choose; the beep sounds at their volume, and F9 mutes it.
std::unique_ptr<Host> MakeSdlHost(const WindowOptions& options,
                                  const PlayerSettings& settings = {});

// The window is a module of its own beside the program (quorvane-window.so,
// machine/host_kit/program_module.h), so that a headless run never loads SDL
// and the libraries it brings. Its one entry, a C function of this name,
// makes the host as MakeSdlHost does; the program it is loaded into provides
// the machine core, the host support and the input layer, which hold the
// process's state (the termination flag).
inline constexpr const char* kWindowModule = "quorvane-window.so";
inline constexpr const char* kWindowModuleEntry = "quorvane_make_window_host";
using WindowHostMaker = Host* (*)(const WindowOptions*, const PlayerSettings*);

}  // namespace quorvane
