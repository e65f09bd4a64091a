#pragma once

#include <cstdint>

#include "machine/machine.h"
#include "machine/sprite.h"

namespace quorvane {

// Enters the 320 x 200, 256-colour mode. The first call clears the screen,
// loads the default palette and resets the console to the 40 x 25 grid with
// the cursor at row 1, column 1; a later call changes nothing.
void SetGraphicsMode(Machine& machine);

// Copies the rectangle with corners (x1, y1) and (x2, y2), both included and
// in any order, into the sprite. Stops with "Illegal function call", storing
// nothing, when the sprite's capacity is too small.
void CaptureSprite(Machine& machine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                   std::int16_t y2, Sprite& sprite);

// Combines the sprite with the screen by exclusive or, its top-left pixel at
// (x, y). Stops with "Illegal function call", drawing nothing, unless the whole
// rectangle lies on the screen.
void DrawSpriteXor(Machine& machine, const Sprite& sprite, std::int16_t x, std::int16_t y);

}  // namespace quorvane
