#pragma once

#include <string>

#include "machine/machine.h"

namespace quorvane {

// Puts the first image of a GIF87a file on the whole screen, in the graphics
// mode, with the palette from the file's global colour map. A file it refuses
// ends the program with a one-line message; a missing file reads as an empty
// one, and the program's end names it.
void LoadGif(Machine& machine, std::string name);

}  // namespace quorvane
