#pragma once

#include <string>

#include "machine/screen.h"

namespace quorvane {

// The characters of one text row (counted from 1) of the graphics screen, read
// back from the pixels of its 40 cells: a cell that shows a printable
// character in the console's colours gives it, any other cell a blank. The
// blanks at either end are left out.
std::string TextRowOnScreen(const Screen& screen, int row);

}  // namespace quorvane
