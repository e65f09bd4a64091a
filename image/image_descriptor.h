#pragma once

#include <cstdint>

namespace quorvane {

// Where the first image goes and how its rows come, as the reader hands it to
// the decoder.
struct ImageDescriptor {
  std::int16_t Left = 0;    // screen column of the image's left edge
  std::int16_t Top = 0;     // screen row of the image's top edge
  std::int16_t Width = 0;   // pixels per image row
  std::int16_t Height = 0;  // image rows
  bool Interlaced = false;
};

}  // namespace quorvane
