#pragma once

#include <cstdint>
#include <string_view>

#include "machine/machine.h"

namespace quorvane {

// Shows one character in the cell at (row, column). On the graphics screen the
// whole cell is replaced; on the start-up text screen the character goes out
// to the terminal at its own position, which follows the writes.
void DrawCell(Machine& machine, int row, int column, std::uint8_t code);

// The character rule: a new line first when the cursor stands past the last
// column, then the character at the cursor, then the cursor one column on.
void WriteCharacter(Machine& machine, std::uint8_t code);

// Every character of the text by the character rule; no fit rule.
void WriteCharacters(Machine& machine, std::string_view text);

// Column 1 of the next row. On the window's last row, and on the grid's last
// row below it, the window scrolls up instead and the cursor ends on the
// window's last row.
void NewLine(Machine& machine);

}  // namespace quorvane
