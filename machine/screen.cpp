/*
 * Changes a Screen in place: entering the graphics mode resets it, the drawing functions write
 * palette indices into its memory, and the register writes build up palette entries. Both drawing
 * functions settle the colour once through ColourIndex and keep to the visible area. Memory holds
 * indices only, so a palette write also recolours what is already drawn.
 */
#include "machine/screen.h"

#include <algorithm>
#include <cstdlib>

#include "machine/default_palette.h"

namespace quorvane {

std::uint8_t EightBitComponent(std::uint8_t sixBits) {
  const int v = std::min<int>(sixBits, 63);
  // Adding 31 rounds to the nearest: 32 gives (8160 + 31) / 63 = 130.
  return static_cast<std::uint8_t>((v * 255 + 31) / 63);
}

std::uint8_t ColourIndex(std::int16_t colour) {
  if (colour == -1) return kForegroundColour;
  return static_cast<std::uint8_t>(colour & 0xFF);
}

bool IsOnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

bool EnterGraphicsMode(Screen& screen) {
  if (screen.graphicsMode) return false;
  screen.graphicsMode = true;
  screen.memory.fill(0);
  screen.palette = DefaultPalette();
  screen.dacIndex = 0;
  screen.dacComponent = 0;
  return true;
}

void DrawLine(Screen& screen, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t colour) {
  const std::uint8_t index = ColourIndex(colour);
  // Bresenham over the whole line; points off the screen are dropped one by one.
  int x = x1;
  int y = y1;
  const int dx = std::abs(x2 - x);
  // Kept negative, so that one error term serves both axes: from (0, 0) to (4, 2) it starts at 4 -
  // 2 = 2, and the points are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  const int dy = -std::abs(y2 - y);
  const int stepX = x < x2 ? 1 : -1;
  const int stepY = y < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (IsOnScreen(x, y)) screen.memory[y * kScreenWidth + x] = index;
    // Tested after plotting, so a line whose ends coincide still draws its one point.
    if (x == x2 && y == y2) break;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void FillBox(Screen& screen, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
             std::int16_t colour) {
  const std::uint8_t index = ColourIndex(colour);
  // The corners may come in any order. A box wholly off the screen leaves left past right or top
  // past bottom, and the loops draw nothing.
  const int left = std::max<int>(0, std::min(x1, x2));
  const int right = std::min<int>(kScreenWidth - 1, std::max(x1, x2));
  const int top = std::max<int>(0, std::min(y1, y2));
  const int bottom = std::min<int>(kScreenHeight - 1, std::max(y1, y2));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) screen.memory[y * kScreenWidth + x] = index;
  }
}

void WriteDacIndex(Screen& screen, std::uint8_t index) {
  screen.dacIndex = index;
  screen.dacComponent = 0;
}

void WriteDacData(Screen& screen, std::uint8_t value) {
  screen.dacPending[screen.dacComponent] = value & 0x3F;
  // Until the third component arrives the palette keeps the old colour.
  if (++screen.dacComponent < 3) return;
  screen.palette[screen.dacIndex] = {screen.dacPending[0], screen.dacPending[1],
                                     screen.dacPending[2]};
  screen.dacComponent = 0;
  ++screen.dacIndex;  // wraps from 255 to 0 like the hardware's index register
}

}  // namespace quorvane
