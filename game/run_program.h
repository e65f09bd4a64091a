#pragma once

#include "game/frame_observer.h"
#include "machine/machine.h"

namespace quorvane {

// The program from its title line to its end: the splash picture, the cheat
// dialogue, the set-up, the game, the closing screen. It never returns: it
// ends in EndProgram. The observer, if given, is told about every frame.
[[noreturn]] void RunProgram(Machine& machine, FrameObserver* observer = nullptr);

}  // namespace quorvane
