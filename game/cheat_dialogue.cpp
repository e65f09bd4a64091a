#include "game/cheat_dialogue.h"

#include <string>

#include "machine/console.h"
#include "machine/line_input.h"

namespace quorvane {

void RunCheatDialogue(Machine& machine, CheatFlags& cheats) {
  ClearScreen(machine);
  for (;;) {
    PrintLine(machine, "+-----------------------------+");
    PrintLine(machine, "| Enter (another) Cheat (y/n) |");
    PrintLine(machine, "+-----------------------------+");
    // Only "n" ends the dialogue; "y" and every other answer lead to the code.
    if (InputLine(machine, ":") == "n") return;
    const std::string code = InputLine(machine, ":");
    for (const CheatCode& row : cheatCodeTable) {
      if (code == row.code) cheats.*row.flag = true;
    }
    // The next pass prints over this one: nothing is cleared.
    LocateCursor(machine, 1, 1);
  }
}

}  // namespace quorvane
