#pragma once

#include "art/sheets.h"
#include "machine/gif_writer/gif_encoder.h"

namespace quorvane {

// The GIF file contents of one picture: the image at (0, 0) on a screen of
// its size, the shared colour map, background index 0.
gif::Picture ToGifPicture(const art::PictureFile& file);

}  // namespace quorvane
