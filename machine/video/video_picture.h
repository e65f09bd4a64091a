#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "machine/screen.h"

namespace quorvane {

// What a frame of the video shows of the screen: its visible bytes and the
// palette.
struct VideoPicture {
  std::array<std::uint8_t, kVisibleBytes> pixels{};
  Palette palette{};

  bool Shows(const Screen& screen) const {
    return std::equal(pixels.begin(), pixels.end(), screen.memory.begin()) &&
           palette == screen.palette;
  }
  void Take(const Screen& screen) {
    std::copy_n(screen.memory.begin(), kVisibleBytes, pixels.begin());
    palette = screen.palette;
  }
  friend bool operator==(const VideoPicture&, const VideoPicture&) = default;
};

}  // namespace quorvane
