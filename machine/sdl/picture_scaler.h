#pragma once

#include <array>
#include <cstdint>

#include "machine/sdl/picture.h"
#include "machine/sdl/picture_placement.h"

namespace quorvane {

// Draws the picture into `place` of the buffer by nearest neighbour, in the
// palette's `colours` (in the buffer's pixel format), and paints the rest of
// the buffer in `black`. Window pixel
// (x, y) of the place shows the picture pixel under its centre: column
// (x + 1/2) x 320 / width and row (y + 1/2) x 200 / height, rounded down.
// Whatever of the place lies outside the buffer is cut away.
void ScalePicture(const Picture& picture, const std::array<std::uint32_t, 256>& colours,
                  std::uint32_t black, const PixelRect& place, const PixelBuffer& target);

}  // namespace quorvane
