#include "machine/video/frame_rows.h"

namespace quorvane {

std::vector<FrameRow> FrameRowsOf(int height) {
  std::vector<FrameRow> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // In units of 1/height of a picture row, frame row y covers
    // [y kScreenHeight, (y + 1) kScreenHeight) and picture row i [i height,
    // (i + 1) height).
    const int begin = y * kScreenHeight;
    const int first = begin / height;
    const int split = (first + 1) * height;
    FrameRow& row = rows[static_cast<std::size_t>(y)];
    row.first = first;
    if (split < begin + kScreenHeight) {
      row.upper = static_cast<std::uint16_t>(split - begin);
      row.lower = static_cast<std::uint16_t>(kScreenHeight - row.upper);
    }
  }
  return rows;
}

}  // namespace quorvane
