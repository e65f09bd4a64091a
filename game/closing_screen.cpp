/*
 * Prints the table's lines in order, the empty one included, before the key wait.
 */
#include "game/closing_screen.h"

#include "machine/console.h"
#include "machine/keyboard.h"

namespace quorvane {

void ShowClosingScreen(Machine& machine) {
  for (std::string_view line : kClosingLines) PrintLine(machine, line);
  WaitForKey(machine);
}

}  // namespace quorvane
