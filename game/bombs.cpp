/*
 * Keeps bombs in fixed slots, where a slot with both coordinates zero is free. A spawn only sets
 * the position; the first move draws the bomb. Drawing is by XOR, so a second draw at the same
 * place erases the first, and the drawn flag tells whether there is an image to erase. Position
 * and image must therefore stay in step between a move and a removal.
 */
#include "game/bombs.h"

#include "game/wrapping_add.h"
#include "machine/chance.h"
#include "machine/graphics.h"

namespace quorvane {
namespace {

constexpr std::int16_t kEntryColumn = 190;
constexpr int kHighestEntryRowRefused = 10;  // rows 0 to 10 are drawn again
constexpr int kLowestRow = 100;  // a bomb's image on row 100 ends on the last screen row
constexpr int kHighestRow = 4;
constexpr int kRowCorrection = 3;

bool IsFree(const Bomb& bomb) {
  return bomb.x == 0 && bomb.y == 0;
}

}  // namespace

void SpawnBomb(Machine& machine, GameState& state) {
  for (Bomb& bomb : state.bombs) {
    if (!IsFree(bomb)) continue;
    bomb.alive = 1;
    int row = 0;
    do {
      row = WholePart(NextRandom(machine), 100);
    } while (row <= kHighestEntryRowRefused);
    bomb.y = static_cast<std::int16_t>(row);
    bomb.x = kEntryColumn;
    AddWrapping(state.bombCount, 1);
    state.spawnTimer = 0;
    return;
  }
}

void MoveBombs(Machine& machine, GameState& state) {
  for (Bomb& bomb : state.bombs) {
    if (bomb.y == 0 || bomb.x == 0) continue;
    if (bomb.drawn == 1) DrawSpriteXor(machine, state.bombSprite, bomb.x, bomb.y);
    bomb.drawn = 1;
    AddWrapping(bomb.x, -1);
    // Homing lines the bomb's top row up with the craft's.
    if (bomb.y > state.playerY) AddWrapping(bomb.y, -1);
    if (bomb.y < state.playerY) AddWrapping(bomb.y, 1);
    // With the craft below row 100, a bomb on row 100 steps to 101 and is put back to 98.
    if (bomb.y > kLowestRow) AddWrapping(bomb.y, -kRowCorrection);
    if (bomb.y < kHighestRow) AddWrapping(bomb.y, kRowCorrection);
    DrawSpriteXor(machine, state.bombSprite, bomb.x, bomb.y);
  }
}

void RemoveBomb(Machine& machine, GameState& state, int slot) {
  // slot counts from 1, the array from 0.
  Bomb& bomb = state.bombs[slot - 1];
  DrawSpriteXor(machine, state.bombSprite, bomb.x, bomb.y);
  bomb.alive = 0;
  bomb.drawn = 0;
  AddWrapping(state.bombCount, -1);
  bomb.x = 0;
  bomb.y = 0;
}

}  // namespace quorvane
