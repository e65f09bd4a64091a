/*
 * Writes characters at the shared cursor, drawing cells in graphics mode and otherwise passing
 * them to the host as startup text. The cursor moves by the same rules in both cases.
 */
#include "machine/console_output.h"

#include "machine/text_cells.h"

namespace quorvane {

void DrawCell(Machine& machine, int row, int column, std::uint8_t code) {
  machine.console.wroteToScreen = true;
  if (machine.screen.graphicsMode) {
    DrawCharacterCell(machine.screen, row, column, code);
  } else {
    const char character = static_cast<char>(code);
    machine.host.WriteStartupText(std::string_view(&character, 1));
  }
}

void WriteCharacter(Machine& machine, std::uint8_t code) {
  ConsoleState& console = machine.console;
  // Wrapping waits until a character needs the room, so a row filled exactly and then ended with
  // NewLine leaves no blank row behind it.
  if (console.column > console.columns) NewLine(machine);
  DrawCell(machine, console.row, console.column, code);
  ++console.column;
}

void WriteCharacters(Machine& machine, std::string_view text) {
  // char may be signed; the cast keeps codes above 127 in the range 128 to 255.
  for (const char character : text) WriteCharacter(machine, static_cast<std::uint8_t>(character));
}

void NewLine(Machine& machine) {
  ConsoleState& console = machine.console;
  console.wroteToScreen = true;
  console.column = 1;
  if (console.row < console.WindowBottom()) {
    ++console.row;
  } else {
    // The terminal scrolls by itself when a line ends on its last row.
    if (machine.screen.graphicsMode) ScrollTextWindow(machine.screen);
    // This also brings back a row that stood below the window.
    console.row = console.WindowBottom();
  }
  if (!machine.screen.graphicsMode) machine.host.WriteStartupText("\n");
}

}  // namespace quorvane
