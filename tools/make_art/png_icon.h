#pragma once

#include <string>

#include "art/canvas.h"

namespace quorvane {

// Writes the picture as an 8-bit RGBA PNG of size x size pixels through the
// shared colour map, with index 0 fully transparent. Another size than the
// picture's own is scaled by area means: each written pixel is the mean of the
// picture's pixels under it, weighted by the area each covers and by their
// opacity, so whole multiples repeat pixels exactly and fractions blend only
// where a pixel's edge falls. On failure says why in failure.
[[nodiscard]] bool WritePngIcon(const art::Canvas& icon, int size, const std::string& path,
                                std::string& failure);

}  // namespace quorvane
