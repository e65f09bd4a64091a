/*
 * Takes the program through its stages in a fixed order, with one GameState shared by the set-up
 * and the frame loop and one CheatFlags filled in before both.
 */
#include "game/run_program.h"

#include "game/cheat_dialogue.h"
#include "game/closing_screen.h"
#include "game/frame_loop.h"
#include "game/game_state.h"
#include "game/set_up.h"
#include "image/load_gif.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "machine/program_end.h"

namespace quorvane {

void RunProgram(Machine& machine, FrameObserver* observer) {
  PrintLine(machine, "Quorvane v1.2 BETA 201202");
  LoadGif(machine, "main.gif");
  WaitForKey(machine);
  GameState state;
  // Set ahead of SetUpGame, which keeps this field through its reset.
  state.spawnDelay = 60;
  CheatFlags cheats;
  RunCheatDialogue(machine, cheats);
  SetUpGame(machine, state);
  RunFrameLoop(machine, state, cheats, observer);
  ShowClosingScreen(machine);
  EndProgram(machine);
}

}  // namespace quorvane
