#pragma once

#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// Looks for the lowest-numbered live bomb whose box holds shot 1's centre
// strictly inside it. On a hit: the explosion, both shots retired, the bomb
// removed and 10 points. At most one hit per call; shot 2 never hits.
void TestHits(Machine& machine, GameState& state);

// Twenty explosion images scattered over the bomb in the slot (1 to 10), each
// after a pause; they are never erased.
void PlayExplosion(Machine& machine, GameState& state, int slot);

}  // namespace quorvane
