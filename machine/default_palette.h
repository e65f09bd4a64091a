#pragma once

#include "machine/screen.h"

namespace quorvane {

// The palette that entering the graphics mode loads: 16 colours, 16 greys,
// nine rings of 24 hues, eight blacks.
const Palette& DefaultPalette();

}  // namespace quorvane
