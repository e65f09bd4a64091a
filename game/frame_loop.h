#pragma once

#include "game/cheat_flags.h"
#include "game/frame_observer.h"
#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// Runs frames of play until the frame in which the key q is read.
void RunFrameLoop(Machine& machine, GameState& state, const CheatFlags& cheats,
                  FrameObserver* observer = nullptr);

}  // namespace quorvane
