#pragma once

#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// The player's two shot slots, numbered 1 and 2. Every shot draws shotSprite.

// Puts the slot in flight at column 100, leaving the craft 24 rows (slot 1) or
// 9 rows (slot 2) below its top row but never lower than row 129, and empties
// the frame's key so that no later step sees the x again. Draws nothing.
void FireShot(Machine& machine, GameState& state, int slot);

// Erases the shot if it is drawn, sends it 3 rows down from row 10 or above
// and 3 rows up from row 130 or below, moves it five columns right and draws it.
void MoveShot(Machine& machine, GameState& state, int slot);

// Erases the shot (it was drawn earlier in the same frame) and frees the slot.
void RetireShot(Machine& machine, GameState& state, int slot);

// Nudges slot 2 and then slot 1, in flight or not, by a roll of 0 to 2:
// nothing, one row down or two columns right. Neither erases nor draws.
void WobbleShots(Machine& machine, GameState& state);

}  // namespace quorvane
