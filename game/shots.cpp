#include "game/shots.h"

#include <algorithm>

#include "game/wrapping_add.h"
#include "machine/chance.h"
#include "machine/graphics.h"

namespace quorvane {
namespace {

constexpr std::int16_t kFiringColumn = 100;
constexpr int kLowestStartRow = 129;
constexpr int kColumnsPerMove = 5;
constexpr int kTopRowKept = 10;      // a shot on this row or above moves 3 rows down
constexpr int kBottomRowKept = 130;  // a shot on this row or below moves 3 rows up
constexpr int kRowCorrection = 3;

// Rows below the craft's top row at which each slot's shot leaves it.
constexpr int kStartRowBelowCraft[2] = {24, 9};

Shot& ShotIn(GameState& state, int slot) {
  return state.shots[slot - 1];
}

}  // namespace

void FireShot(Machine&, GameState& state, int slot) {
  Shot& shot = ShotIn(state, slot);
  shot.active = 1;
  shot.x = kFiringColumn;
  shot.y = static_cast<std::int16_t>(
      std::min(state.playerY + kStartRowBelowCraft[slot - 1], kLowestStartRow));
  state.frameKey.clear();
}

void MoveShot(Machine& machine, GameState& state, int slot) {
  Shot& shot = ShotIn(state, slot);
  if (shot.drawn == 1) DrawSpriteXor(machine, state.shotSprite, shot.x, shot.y);
  shot.drawn = 1;
  if (shot.y <= kTopRowKept) AddWrapping(shot.y, kRowCorrection);
  if (shot.y >= kBottomRowKept) AddWrapping(shot.y, -kRowCorrection);
  AddWrapping(shot.x, kColumnsPerMove);
  DrawSpriteXor(machine, state.shotSprite, shot.x, shot.y);
}

void RetireShot(Machine& machine, GameState& state, int slot) {
  Shot& shot = ShotIn(state, slot);
  DrawSpriteXor(machine, state.shotSprite, shot.x, shot.y);
  shot.active = 0;
  shot.drawn = 0;
}

void WobbleShots(Machine& machine, GameState& state) {
  for (int slot : {2, 1}) {
    Shot& shot = ShotIn(state, slot);
    switch (WholePart(NextRandom(machine), 3)) {
      case 1:
        AddWrapping(shot.y, 1);
        break;
      case 2:
        AddWrapping(shot.x, 2);
        break;
      default:  // a roll of 0 leaves the shot where it is
        break;
    }
  }
}

}  // namespace quorvane
