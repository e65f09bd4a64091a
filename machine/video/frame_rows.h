#pragma once

#include <cstdint>
#include <vector>

#include "machine/screen.h"

namespace quorvane {

// What each row of a frame `height` rows high shows of the picture's
// kScreenHeight rows, scaled sharp as in the window (machine/host_support/sharp_scaler.h):
// a frame row covers at most two picture rows when the frame is at least as
// high as the picture, each weighted by how much of the frame row it covers.
// The weights of a row add up to kScreenHeight; a row on one picture row has
// `lower` 0.
struct FrameRow {
  int first = 0;  // the picture row at the frame row's top
  std::uint16_t upper = kScreenHeight;
  std::uint16_t lower = 0;  // the weight of picture row first + 1
};

std::vector<FrameRow> FrameRowsOf(int height);

}  // namespace quorvane
