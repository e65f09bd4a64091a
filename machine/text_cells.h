#pragma once

#include <cstdint>

#include "machine/screen.h"

namespace quorvane {

// The 40 x 25 grid of 8 x 8 character cells laid over the graphics screen.
inline constexpr int kTextColumns = 40;
inline constexpr int kTextRows = 25;
inline constexpr int kTextWindowRows = 24;  // rows 1 to 24 scroll; row 25 never moves
inline constexpr int kCellSize = 8;

// Replaces the whole cell at (row, column), both counted from 1: the glyph's
// pixels take the foreground colour, the rest of the cell the background colour.
void DrawCharacterCell(Screen& screen, int row, int column, std::uint8_t code);

// Combines pixel rows firstPixelRow to 7 of a cell with the foreground colour by
// exclusive or: the line editor's cursor mark, taken away by a second call.
void XorCellRows(Screen& screen, int row, int column, int firstPixelRow);

// Moves pixel rows 8 to 191 up to rows 0 to 183 and clears rows 184 to 191.
void ScrollTextWindow(Screen& screen);

// Sets all 64000 visible pixels to the background colour.
void ClearVisiblePixels(Screen& screen);

}  // namespace quorvane
