#pragma once

#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// Gives the game its starting values, loads the four sprite sheets and cuts one
// sprite out of each, shows the controls and waits for a key.
void SetUpGame(Machine& machine, GameState& state);

}  // namespace quorvane
