#pragma once

#include <cstdint>
#include <string_view>

#include "machine/machine.h"

namespace quorvane {

// Clears the display to the background colour and homes the cursor.
void ClearScreen(Machine& machine);

// Puts the cursor at (row, column), counted from 1; a cell off the grid stops
// the program with "Illegal function call".
void LocateCursor(Machine& machine, std::int16_t row, std::int16_t column);

// Prints the text (moving to a new line first if it does not fit the rest of
// the row) and ends the line.
void PrintLine(Machine& machine, std::string_view text);

// Prints the text and moves on to the next 14-column print zone.
void PrintText(Machine& machine, std::string_view text);

// Prints a sign (blank or "-"), the decimal digits and a blank, and ends the line.
void PrintNumber(Machine& machine, std::int16_t value);

}  // namespace quorvane
