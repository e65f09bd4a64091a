#pragma once

#include <cstdint>
#include <vector>

#include "art/canvas.h"
#include "art/raster.h"

namespace quorvane::art {

// A ramp from the lit side to the shaded side: the shade at a relative
// position t is the entry at t x size.
using Ramp = std::vector<std::uint8_t>;

std::uint8_t RampAt(const Ramp& ramp, double t);

// Shades a shape like a lying cylinder lit from above: in each column the
// shape's top pixel takes the ramp's first entry and its bottom pixel the last.
void ShadeColumns(Canvas& canvas, const Coverage& shape, const Ramp& ramp);

// Shades an ellipse like a ball lit from the upper left: the light falls on the
// ball's surface, and the brightness picks the ramp entry (first entry: full light).
void ShadeBall(Canvas& canvas, double centreX, double centreY, double radiusX, double radiusY,
               const Ramp& ramp);

}  // namespace quorvane::art
