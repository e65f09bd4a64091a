/*
 * Resets the game state, then fills its four sprites by showing each sheet on the screen and
 * cutting a rectangle from it, and ends on the controls box.
 */
#include "game/set_up.h"

#include <utility>

#include "image/load_gif.h"
#include "machine/chance.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"

namespace quorvane {
namespace {

constexpr const char* kControlsBox[] = {
    "+---------------+", "| Controls....  |", "| A.....up      |", "| Z.....down    |",
    "| X.....Shoot   |", "| Q.....Quit    |", "+---------------+",
};

// Every field takes its starting value, except spawnDelay, which the program
// flow set before the cheat dialogue.
void GiveStartingValues(GameState& state) {
  GameState fresh;
  // Copied before the assignment below, which would otherwise replace it with the default.
  fresh.spawnDelay = state.spawnDelay;
  state = std::move(fresh);
}

}  // namespace

void SetUpGame(Machine& machine, GameState& state) {
  PrintLine(machine, "Loading Variables... ");
  Reseed(machine, ReadClock(machine));
  GiveStartingValues(state);
  PrintLine(machine, "Done.");
  PrintLine(machine, "Press anykey to load graphics... ");
  WaitForKey(machine);
  ClearScreen(machine);
  for (const SpriteSheet& sheet : kSpriteSheets) {
    LoadGif(machine, sheet.fileName);
    // The cut must come before the screen is cleared. Both corners belong to it, so (1, 1) to (40,
    // 50) gives a 40 x 50 shot.
    CaptureSprite(machine, 1, 1, sheet.right, sheet.bottom, state.*sheet.sprite);
    ClearScreen(machine);
  }
  for (const char* line : kControlsBox) PrintLine(machine, line);
  WaitForKey(machine);
  ClearScreen(machine);
}

}  // namespace quorvane
