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
  bool OffScreen = false;  // the cursor has moved to a row past 199
};

PixelCursor StartCursor(const ImageDescriptor& image);

// Moves the cursor to the start of the image's next row: the next screen row,
// or the next row of the interlace pass, a pass ending at Bottom.
void NextRow(PixelCursor& cursor);

inline void EmitPixel(PixelCursor& cursor, Screen& screen, int value) {
  if (cursor.Column < kScreenWidth) {
    PokeVideo(screen, static_cast<std::uint16_t>(cursor.RowBase + cursor.Column), value);
  }
  cursor.Column = static_cast<std::int16_t>(cursor.Column + 1);
  if (cursor.Column == cursor.Right) NextRow(cursor);
}

}  // namespace quorvane
