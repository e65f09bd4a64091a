#pragma once

#include "art/canvas.h"

namespace quorvane::art {

// The name in large bevelled letters of fire with a steel side, its top-left
// at (x, y).
void DrawLogo(Canvas& canvas, int x, int y);

// The width and height that DrawLogo covers, the steel side and rim included.
int LogoWidth();
int LogoHeight();

}  // namespace quorvane::art
