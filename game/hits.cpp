#include "game/hits.h"

#include "game/bombs.h"
#include "game/shots.h"
#include "game/wrapping_add.h"
#include "machine/chance.h"
#include "machine/pause.h"
#include "machine/sprite.h"

namespace quorvane {
namespace {

constexpr int kBombWidth = 130;
constexpr int kBombHeight = 100;
constexpr int kShotCentreColumn = 20;  // centre of the 40 x 50 shot image
constexpr int kShotCentreRow = 25;
constexpr int kPointsPerHit = 10;

constexpr int kExplosionImages = 20;
constexpr int kScatterColumns = 90;  // images start from the bomb's x - 20 to x + 69
constexpr int kScatterRows = 60;     // and from its y - 20 to y + 39
constexpr int kScatterLead = 20;
// The counted pause before each image: about a third of a second for the
// twenty images when there is a window to watch.
constexpr int kPauseMicroseconds = 16667;

bool HoldsStrictly(const Bomb& bomb, int column, int row) {
  return bomb.x < column && bomb.x + kBombWidth > column && bomb.alive == 1 && bomb.y < row &&
         bomb.y + kBombHeight > row;
}

}  // namespace

void TestHits(Machine& machine, GameState& state) {
  const Shot& shot1 = state.shots[0];
  if (shot1.active != 1) return;
  const int column = shot1.x + kShotCentreColumn;
  const int row = shot1.y + kShotCentreRow;
  for (int slot = 1; slot <= static_cast<int>(state.bombs.size()); ++slot) {
    if (!HoldsStrictly(state.bombs[slot - 1], column, row)) continue;
    PlayExplosion(machine, state, slot);
    if (state.shots[0].active == 1) RetireShot(machine, state, 1);
    if (state.shots[1].active == 1) RetireShot(machine, state, 2);
    RemoveBomb(machine, state, slot);
    AddWrapping(state.score, kPointsPerHit);
    return;
  }
}

void PlayExplosion(Machine& machine, GameState& state, int slot) {
  const Bomb& bomb = state.bombs[slot - 1];
  for (int image = 0; image < kExplosionImages; ++image) {
    const int x = bomb.x + WholePart(NextRandom(machine), kScatterColumns) - kScatterLead;
    const int y = bomb.y + WholePart(NextRandom(machine), kScatterRows) - kScatterLead;
    Pause(machine, kPauseMicroseconds);
    // An image reaching over the left or top edge of the screen is clipped there.
    XorSpriteClipped(machine.screen, state.bangSprite, x, y);
  }
}

}  // namespace quorvane
