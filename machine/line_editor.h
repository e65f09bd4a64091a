#pragma once

#include <cstddef>
#include <string>

#include "machine/machine.h"

namespace quorvane {

// The longest text a line may hold; a key that would make it longer beeps.
inline constexpr std::size_t kMaxLineLength = 255;

// Edits a line typed at the cursor until Enter and returns it as typed, the
// cursor then on the row after the one it stood on. Ctrl+C and Ctrl+Break stop
// the program.
std::string EditLine(Machine& machine);

}  // namespace quorvane
