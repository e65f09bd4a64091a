/*
 * Shapes are predicates on pixel centres, which Fill tests at every canvas pixel; the other
 * functions write indices directly. Outline and Overlay treat index 0 as background. Canvas::Set
 * drops writes off the canvas, so shapes and pictures may overhang its edges.
 */
#include "art/raster.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace quorvane::art {

Coverage InsidePolygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](int x, int y) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point& a = corners[i];
      const Point& b = corners[j];
      // Even-odd rule: each edge crossed to the right of the centre flips the answer. Comparing
      // both ends with the same strict test counts a shared corner once and skips level edges,
      // which would divide by zero.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside;
  };
}

Coverage InsideEllipse(double centreX, double centreY, double radiusX, double radiusY) {
  return [=](int x, int y) {
    const double dx = (x + 0.5 - centreX) / radiusX;
    const double dy = (y + 0.5 - centreY) / radiusY;
    return dx * dx + dy * dy <= 1.0;
  };
}

void Fill(Canvas& canvas, const Coverage& shape, std::uint8_t index) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (shape(x, y)) canvas.Set(x, y, index);
    }
  }
}

void DrawSegment(Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t index) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  // Integer error stepping; one pass may move in both axes. From (0,0) to (3,1) the error starts
  // at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  int error = dx + dy;
  for (;;) {
    canvas.Set(x1, y1, index);
    if (x1 == x2 && y1 == y2) return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void Outline(Canvas& canvas, std::uint8_t index) {
  // Neighbours are read from a copy; otherwise fresh rim pixels would count as drawn and the rim
  // would spread right and down.
  const Canvas before = canvas;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (before.At(x, y) != 0) continue;
      if (before.At(x - 1, y) || before.At(x + 1, y) || before.At(x, y - 1) ||
          before.At(x, y + 1)) {
        canvas.Set(x, y, index);
      }
    }
  }
}

void Overlay(Canvas& canvas, const Canvas& picture, int x, int y) {
  for (int row = 0; row < picture.Height(); ++row) {
    for (int column = 0; column < picture.Width(); ++column) {
      const std::uint8_t index = picture.At(column, row);
      if (index != 0) canvas.Set(x + column, y + row, index);
    }
  }
}

void XorOnto(Canvas& canvas, const Canvas& picture, int x, int y) {
  for (int row = 0; row < picture.Height(); ++row) {
    for (int column = 0; column < picture.Width(); ++column) {
      if (!canvas.Contains(x + column, y + row)) continue;
      // Index 0 changes nothing, and a second call with the same picture and position restores the
      // canvas.
      canvas.Set(x + column, y + row, canvas.At(x + column, y + row) ^ picture.At(column, row));
    }
  }
}

}  // namespace quorvane::art
