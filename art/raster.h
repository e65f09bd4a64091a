#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/canvas.h"

namespace quorvane::art {

struct Point {
  double x = 0;
  double y = 0;
};

// Which pixels a shape covers: a pixel belongs to it when its centre does.
using Coverage = std::function<bool(int x, int y)>;

Coverage InsidePolygon(std::vector<Point> corners);
Coverage InsideEllipse(double centreX, double centreY, double radiusX, double radiusY);

void Fill(Canvas& canvas, const Coverage& shape, std::uint8_t index);

// Sets the pixels of the line from (x1, y1) to (x2, y2), both ends included.
void DrawSegment(Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t index);

// Gives every background pixel that touches a non-background one on a side
// the index: a one-pixel rim around everything drawn so far.
void Outline(Canvas& canvas, std::uint8_t index);

// Copies the non-background pixels of a picture with its top-left at (x, y).
void Overlay(Canvas& canvas, const Canvas& picture, int x, int y);

// Combines the picture with the canvas by exclusive or, as play draws sprites.
void XorOnto(Canvas& canvas, const Canvas& picture, int x, int y);

}  // namespace quorvane::art
