/*
 * Prints text at a cursor counted from 1 that lives in machine.console. The print functions go
 * through PrintFitted, which settles the starting row, and leave drawing and cursor movement to
 * the text cell writers. After a full row the cursor stands one past the last column until
 * something more is written.
 */
#include "machine/console.h"

#include <string>

#include "machine/console_output.h"
#include "machine/program_end.h"
#include "machine/text_cells.h"

namespace quorvane {
namespace {

constexpr int kPrintZoneWidth = 14;

// A text that does not fit the rest of the row starts on a new one, unless the
// cursor already stands in column 1; a longer text then wraps.
void PrintFitted(Machine& machine, std::string_view text) {
  const ConsoleState& console = machine.console;
  // At column 71 of 80 there are 10 columns left: 10 characters stay on the row, 11 move to the
  // next.
  const int columnsLeft = console.columns - console.column + 1;
  if (static_cast<int>(text.size()) > columnsLeft && console.column != 1) NewLine(machine);
  WriteCharacters(machine, text);
}

}  // namespace

void ClearScreen(Machine& machine) {
  machine.console.wroteToScreen = true;
  if (machine.screen.graphicsMode) ClearVisiblePixels(machine.screen);
  machine.console.row = 1;
  machine.console.column = 1;
}

void LocateCursor(Machine& machine, std::int16_t row, std::int16_t column) {
  ConsoleState& console = machine.console;
  if (row < 1 || row > console.rows || column < 1 || column > console.columns) {
    FatalError(machine, "Illegal function call", FaultSite::kLocateCursor);
  }
  console.row = row;
  console.column = column;
}

void PrintLine(Machine& machine, std::string_view text) {
  PrintFitted(machine, text);
  NewLine(machine);
}

void PrintText(Machine& machine, std::string_view text) {
  PrintFitted(machine, text);
  const int columns = machine.console.columns;
  const int k = machine.console.column - 1;
  // k counts columns from 0. At k = 5, 9 blanks reach the zone at 14; at k = 14, already a zone
  // start, a full 14 are written.
  const int blanks = kPrintZoneWidth - k % kPrintZoneWidth;
  // The next zone must fit whole. With 40 columns and k = 20 there are 8 blanks, and 8 + 14 = 22
  // exceeds the 20 left, so a new line starts instead.
  if (blanks + kPrintZoneWidth > columns - k) {
    if (k != 0) NewLine(machine);
    return;
  }
  for (int i = 0; i < blanks; ++i) WriteCharacter(machine, ' ');
}

void PrintNumber(Machine& machine, std::int16_t value) {
  const int wide = value;  // -32768 has no positive int16 counterpart
  std::string text(1, wide < 0 ? '-' : ' ');
  text += std::to_string(wide < 0 ? -wide : wide);
  text += ' ';
  PrintFitted(machine, text);
  NewLine(machine);
}

}  // namespace quorvane
