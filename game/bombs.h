#pragma once

#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// The table of ten bomb slots, numbered 1 to 10. Every bomb draws bombSprite.

// Puts a new live bomb into the lowest-numbered free slot, at column 190 on a
// random row from 11 to 99, counts it and restarts the spawn timer. Draws
// nothing. Without a free slot nothing changes.
void SpawnBomb(Machine& machine, GameState& state);

// For every occupied slot: erases the bomb if it is drawn, moves it one column
// left and one row towards the craft's top row, keeps it between rows 4 and
// 100 and draws it.
void MoveBombs(Machine& machine, GameState& state);

// Erases the bomb (it was drawn earlier in the same frame) and frees its slot.
void RemoveBomb(Machine& machine, GameState& state, int slot);

}  // namespace quorvane
