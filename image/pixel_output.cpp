#include "image/pixel_output.h"

namespace quorvane {
namespace {

// The first row (counted from Top) and the row step of interlace passes 1 to 3;
// pass 0 starts at Top with a step of 8.
constexpr std::int16_t kPassStart[] = {0, 4, 2, 1};
constexpr std::int16_t kPassStep[] = {8, 8, 4, 2};
constexpr std::int16_t kLastPass = 3;

}  // namespace

PixelCursor StartCursor(const ImageDescriptor& image) {
  PixelCursor cursor;
  cursor.Left = image.Left;
  cursor.Top = image.Top;
  cursor.Column = image.Left;
  cursor.Row = image.Top;
  cursor.RowBase = kScreenWidth * std::int32_t{image.Top};
  cursor.Right = static_cast<std::int16_t>(image.Left + image.Width);
  cursor.Bottom = static_cast<std::int16_t>(image.Top + image.Height);
  cursor.Interlaced = image.Interlaced;
  return cursor;
}

void NextRow(PixelCursor& cursor) {
  if (!cursor.Interlaced) {
    cursor.Row = static_cast<std::int16_t>(cursor.Row + 1);
  } else {
    cursor.Row = static_cast<std::int16_t>(cursor.Row + cursor.RowStep);
    if (cursor.Row >= cursor.Bottom && cursor.Pass <= kLastPass) {
      ++cursor.Pass;
      // A pass with no rows in an image under five rows high is passed over, so
      // that its rows land where the other passes leave room for them; the last
      // pass never is, its rows carrying on below an image of one row.
      const auto height = static_cast<std::int16_t>(cursor.Bottom - cursor.Top);
      while (cursor.Pass < kLastPass && kPassStart[cursor.Pass] >= height) ++cursor.Pass;
      if (cursor.Pass <= kLastPass) {
        cursor.Row = static_cast<std::int16_t>(cursor.Top + kPassStart[cursor.Pass]);
        cursor.RowStep = kPassStep[cursor.Pass];
      }
      // After the last pass the row stays as it is: rows go on below the
      // image, two apart.
    }
  }
  cursor.Column = cursor.Left;
  cursor.RowBase = kScreenWidth * std::int32_t{cursor.Row};
  // Once past row 199 the cursor stays off the screen, even when a new
  // interlace pass takes it back up, so that decoding stops at the end of the
  // code during which it left.
  if (cursor.Row > kScreenHeight - 1) cursor.OffScreen = true;
}

}  // namespace quorvane
