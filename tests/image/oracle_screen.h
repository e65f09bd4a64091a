#pragma once

#include "machine/screen.h"
#include "tests/support/giflib_picture.h"

namespace quorvane::testing {

// The screen that loading the picture must leave on a machine that starts on
// the text screen: the default palette with the map's entries in 6 bits, the
// background everywhere, and giflib's pixels placed from the image's left and
// top, clipped as the loader clips: columns from 320 on are dropped, every
// other pixel lands in the 64 KiB of screen memory at 320 x row + column cut
// to 16 bits (images are placed as 16-bit signed positions), and drawing stops
// at the end of the code during which the rows first went past 199.
Screen ExpectedScreen(const GiflibPicture& picture);

}  // namespace quorvane::testing
