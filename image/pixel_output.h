#pragma once

#include <cstdint>

#include "image/image_descriptor.h"
#include "machine/screen.h"

namespace quorvane {

// Where the decoder's next pixel goes. Rows are tested only when the cursor
// moves to one, and only to stop decoding; columns are clipped at 320 alone,
// so other stray pixels land elsewhere in the 64 KiB of screen memory.
struct PixelCursor {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::int16_t Column = 0;   // screen column of the next pixel
  std::int16_t Row = 0;      // screen row of the next pixel
  std::int32_t RowBase = 0;  // 320 x Row, the screen memory offset of the row's column 0
  std::int16_t Right = 0;    // Left + Width: the column at which a row is complete
  std::int16_t Bottom = 0;   // Top + Height: the row at which an interlace pass is complete
  bool Interlaced = false;
  std::int16_t Pass = 0;  // interlace pass, 0 for the first
  std::int16_t RowStep = 8;
  bool OffScreen = false;  // the cursor has moved to a row past 199 (and stays set)
};

PixelCursor StartCursor(const ImageDescriptor& image);

// Moves the cursor to the start of the image's next row: the next screen row,
// or the next row of the interlace pass, a pass ending at Bottom.
void NextRow(PixelCursor& cursor);

// Stores the pixel unless its column is 320 or more, and moves on a column;
// a row is complete at Right.
inline void EmitPixel(PixelCursor& cursor, Screen& screen, int value) {
  if (cursor.Column < kScreenWidth) {
    PokeVideo(screen, static_cast<std::uint16_t>(cursor.RowBase + cursor.Column), value);
  }
  cursor.Column = static_cast<std::int16_t>(cursor.Column + 1);
  if (cursor.Column == cursor.Right) NextRow(cursor);
}

// EmitPixel for stack[depth - 1] down to stack[0], a row's worth at a time.
inline void EmitPixels(PixelCursor& cursor, Screen& screen, const std::int16_t* stack, int depth) {
  while (depth > 0) {
    const int room = cursor.Right - cursor.Column;
    if (room <= 0) {
      // Right lies behind the column: the row ends only when the column wraps
      // at 16 bits, so go pixel by pixel.
      EmitPixel(cursor, screen, stack[--depth]);
      continue;
    }
    const int run = room < depth ? room : depth;
    const int visible = kScreenWidth - cursor.Column;
    const int stored = visible < 0 ? 0 : (visible < run ? visible : run);
    const std::int32_t offset = cursor.RowBase + cursor.Column;
    for (int i = 0; i < stored; ++i) {
      PokeVideo(screen, static_cast<std::uint16_t>(offset + i), stack[depth - 1 - i]);
    }
    depth -= run;
    cursor.Column = static_cast<std::int16_t>(cursor.Column + run);
    if (cursor.Column == cursor.Right) NextRow(cursor);
  }
}

}  // namespace quorvane
