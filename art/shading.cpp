/*
 * Paints the pixels of a shape with shades picked from a ramp. Both shaders turn a pixel's place
 * into a position t, near 0 for the lit side and 1 for full shade, and RampAt turns t into an
 * entry. Pixels outside the shape keep what the canvas held.
 */
#include "art/shading.h"

#include <algorithm>
#include <cmath>

namespace quorvane::art {

std::uint8_t RampAt(const Ramp& ramp, double t) {
  const int last = static_cast<int>(ramp.size()) - 1;
  // The ramp needs at least one entry. With 4 entries, t = 0.5 gives entry 2, and t = 1.0 gives 4,
  // which the clamp brings back to 3.
  const int at = static_cast<int>(std::floor(t * ramp.size()));
  return ramp[std::clamp(at, 0, last)];
}

void ShadeColumns(Canvas& canvas, const Coverage& shape, const Ramp& ramp) {
  for (int x = 0; x < canvas.Width(); ++x) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < canvas.Height(); ++y) {
      if (!shape(x, y)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top < 0) continue;
    for (int y = top; y <= bottom; ++y) {
      if (!shape(x, y)) continue;
      // Measured at pixel centres: rows 10 to 13 give 0.125 to 0.875. Gaps inside a column still
      // count towards its span.
      const double t = bottom == top ? 0.5 : (y - top + 0.5) / (bottom - top + 1.0);
      canvas.Set(x, y, RampAt(ramp, t));
    }
  }
}

void ShadeBall(Canvas& canvas, double centreX, double centreY, double radiusX, double radiusY,
               const Ramp& ramp) {
  // Light from the upper left and a little in front.
  const double lightX = -0.55;
  const double lightY = -0.6;
  const double lightZ = 0.58;
  const Coverage ball = InsideEllipse(centreX, centreY, radiusX, radiusY);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (!ball(x, y)) continue;
      const double nx = (x + 0.5 - centreX) / radiusX;
      const double ny = (y + 0.5 - centreY) / radiusY;
      const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
      const double light = std::max(0.0, nx * lightX + ny * lightY + nz * lightZ);
      // At the ball's centre the light is 0.58, so t is 0.42; where no light falls t is 1.0, which
      // needs RampAt's clamp.
      canvas.Set(x, y, RampAt(ramp, 1.0 - light));
    }
  }
}

}  // namespace quorvane::art
