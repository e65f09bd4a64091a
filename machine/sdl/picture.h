#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "machine/screen.h"

namespace quorvane {

// What the display shows of the screen: its visible bytes and the palette.
struct Picture {
  std::array<std::uint8_t, kVisibleBytes> pixels{};
  Palette palette{};
  friend bool operator==(const Picture&, const Picture&) = default;
};

inline void CopyPicture(const Screen& screen, Picture& picture) {
  std::copy_n(screen.memory.begin(), kVisibleBytes, picture.pixels.begin());
  picture.palette = screen.palette;
}

}  // namespace quorvane
