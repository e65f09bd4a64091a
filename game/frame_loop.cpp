/*
 * Plays the game frame by frame on one GameState. Each frame polls one key into frameKey, lets the
 * craft and the shots act on it, then rolls for a new bomb, moves the bombs, tests hits and writes
 * the score. The steps pass nothing to each other but that state and the machine, so their order
 * is part of the rules.
 */
#include "game/frame_loop.h"

#include "game/bombs.h"
#include "game/hits.h"
#include "game/shots.h"
#include "game/wrapping_add.h"
#include "machine/chance.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "machine/screen.h"

namespace quorvane {
namespace {

constexpr std::int16_t kBorderRows[] = {4, 190, 155};  // top, bottom, above the score
constexpr std::int16_t kLineStart = 1;
constexpr std::int16_t kLineEnd = 320;  // one past the last column: the line is clipped there

constexpr int kCraftStep = 2;
constexpr int kCraftTopLimit = 3;       // a craft on row 3 or above goes 2 rows back down
constexpr int kCraftBottomLimit = 130;  // and one on row 130 or below 2 rows back up
constexpr int kRetiringColumn = 215;
constexpr int kArmingAge = 15;
constexpr int kSpawnRolls = 25;
constexpr int kSpawnRoll = 20;
constexpr int kBombSlots = 10;
constexpr std::int16_t kRapidSpawnTimer = 90;
constexpr int kPassedColumn = 6;  // a bomb left of this column has passed the craft
constexpr std::int16_t kScoreRow = 21;

void DrawBorderLines(Machine& machine, const GameState& state) {
  for (std::int16_t row : kBorderRows) {
    DrawLine(machine.screen, kLineStart, row, kLineEnd, row, state.lineColour);
  }
}

// Drawing a sprite a second time with XOR at the same place takes it off the screen. The old place
// must therefore be redrawn before playerY changes, and playerDrawn skips this while no craft is
// there yet.
void MoveCraft(Machine& machine, GameState& state) {
  if (state.playerDrawn == 1) {
    DrawSpriteXor(machine, state.playerSprite, state.playerX, state.playerY);
  }
  if (state.frameKey == "a") AddWrapping(state.playerY, -kCraftStep);
  if (state.frameKey == "z") AddWrapping(state.playerY, kCraftStep);
  // The limits act after the key and before the drawing: "a" on row 4 gives 2 and then 4 again,
  // "z" on row 128 gives 130 and then 128.
  if (state.playerY <= kCraftTopLimit) AddWrapping(state.playerY, kCraftStep);
  if (state.playerY >= kCraftBottomLimit) AddWrapping(state.playerY, -kCraftStep);
  DrawSpriteXor(machine, state.playerSprite, state.playerX, state.playerY);
  state.playerDrawn = 1;
}

void RunShots(Machine& machine, GameState& state) {
  Shot& shot1 = state.shots[0];
  Shot& shot2 = state.shots[1];
  if (state.frameKey == "x" && shot1.active == 0) FireShot(machine, state, 1);
  if (shot1.active == 1) MoveShot(machine, state, 1);
  if (shot1.active == 1 && shot1.x >= kRetiringColumn) RetireShot(machine, state, 1);
  // Shot 1 has had its whole turn by now, so this reads its active flag as firing, moving and
  // retiring left it.
  if (state.frameKey == "x" && shot1.active == 1 && shot2.active == 0 && state.shot2Armed == 1) {
    FireShot(machine, state, 2);
  }
  if (shot2.active == 1) MoveShot(machine, state, 2);
  if (shot2.active == 1 && shot2.x >= kRetiringColumn) RetireShot(machine, state, 2);
  if (state.wobbleOn == 1) WobbleShots(machine, state);
  // Switched after the wobble step, so the key takes effect in the next frame.
  if (state.frameKey == "r") state.wobbleOn = state.wobbleOn == 1 ? 0 : 1;
}

// Shot 2 may fire once shot 1 has flown for 15 frames, from then on for good.
void ArmShot2(GameState& state) {
  const bool shot1InFlight = state.shots[0].active == 1;
  if (shot1InFlight) AddWrapping(state.shot1Age, 1);
  if (state.shot1Age >= kArmingAge) state.shot2Armed = 1;
  if (!shot1InFlight) state.shot1Age = 0;
}

// The roll is drawn even when no bomb may come, so each frame takes a number here whatever the
// slots and timer say. The timer counts before the test: with a spawnDelay of 60, a timer of 59
// becomes 60 and passes.
void RollForBomb(Machine& machine, GameState& state, const CheatFlags& cheats) {
  const int roll = WholePart(NextRandom(machine), kSpawnRolls);
  AddWrapping(state.spawnTimer, 1);
  if (cheats.RapidSpawnCheat) state.spawnTimer = kRapidSpawnTimer;
  if (roll == kSpawnRoll && state.bombCount < kBombSlots && state.spawnTimer >= state.spawnDelay) {
    SpawnBomb(machine, state);
  }
}

// A bomb moves one column per frame, so it goes in the frame it reaches column 5.
void RemovePassedBombs(Machine& machine, GameState& state) {
  for (int slot = 1; slot <= kBombSlots; ++slot) {
    const Bomb& bomb = state.bombs[slot - 1];
    if (bomb.alive == 1 && bomb.x < kPassedColumn) RemoveBomb(machine, state, slot);
  }
}

void WriteScoreLine(Machine& machine, const GameState& state) {
  LocateCursor(machine, kScoreRow, 1);
  PrintText(machine, "Your Score");
  PrintNumber(machine, state.score);
}

// The key must be polled before MoveCraft and RunShots, which read it. The border is drawn before
// the colour cycles, so a new colour shows one frame later, and passed bombs are removed before
// hits are tested.
void PlayFrame(Machine& machine, GameState& state, const CheatFlags& cheats) {
  if (cheats.FreeScoreCheat) AddWrapping(state.score, 1);
  DrawBorderLines(machine, state);
  if (cheats.ColourCycleCheat) AddWrapping(state.lineColour, 1);
  Reseed(machine, ReadClock(machine));
  state.frameKey = PollPlayKey(machine);
  MoveCraft(machine, state);
  RunShots(machine, state);
  ArmShot2(state);
  Reseed(machine, ReadClock(machine));
  RollForBomb(machine, state, cheats);
  MoveBombs(machine, state);
  RemovePassedBombs(machine, state);
  TestHits(machine, state);
  WriteScoreLine(machine, state);
}

}  // namespace

void RunFrameLoop(Machine& machine, GameState& state, const CheatFlags& cheats,
                  FrameObserver* observer) {
  // The key is tested after the frame, so at least one frame is played, and the one that reads "q"
  // runs to its end and reaches the observer too.
  do {
    PlayFrame(machine, state, cheats);
    if (observer != nullptr) observer->FrameEnded(state, cheats, machine.random.State());
  } while (state.frameKey != "q");
}

}  // namespace quorvane
