#pragma once

#include "image/byte_source.h"
#include "image/lzw_state.h"
#include "machine/machine.h"

namespace quorvane {

// Everything a picture load does once its file is open: checks the headers,
// switches to the graphics mode, writes the palette from the global colour
// map, fills the screen with the background colour and decodes the first
// image. A file it refuses prints one line and ends the program; raster data
// that runs out before its end code stops it with "Illegal function call".
void ShowGif(Machine& machine, ByteSource& file, LzwState& state);

}  // namespace quorvane
