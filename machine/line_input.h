#pragma once

#include <string>
#include <string_view>

#include "machine/machine.h"

namespace quorvane {

// Shows the prompt, edits a line typed at the cursor and returns its value:
// leading blanks skipped, a quoted text up to its closing quote, otherwise up
// to the first comma with trailing blanks removed. A line with anything left
// over is refused with "Redo from start" and asked for again.
std::string InputLine(Machine& machine, std::string_view prompt);

}  // namespace quorvane
