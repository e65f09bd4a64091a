// Checks that a capture of the game's window (xwd) shows a snapshot of the
// same moment (PNG) as the default window does: 960 x 720 pixels, every
// screen column three window columns wide, every five screen rows stretched
// over 18 window rows (4, 3, 4, 3 and 4), each pixel in its palette colour.
// Exit status 0 when they agree; otherwise the first window pixel that
// differs, with both colours.
#include <cstdio>
#include <string>

#include "tests/support/png_picture.h"
#include "xwd_image.h"

namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;
// Screen row under each of 18 window rows, within a band of five screen rows.
constexpr int kRowInBand[18] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvane::testing;
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_picture_check WINDOW.xwd SNAPSHOT.png\n");
    return 2;
  }
  std::string failure;
  const auto window = ReadXwd(argv[1], failure);
  if (!window) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 2;
  }
  const auto snapshot = ReadPng(argv[2]);
  if (!snapshot || snapshot->width != 320 || snapshot->height != 200 ||
      snapshot->palette.size() != 256) {
    std::fprintf(stderr, "%s: not a 320 x 200 snapshot with 256 colours\n", argv[2]);
    return 2;
  }
  if (window->width != kWindowWidth || window->height != kWindowHeight) {
    std::printf("the window is %d x %d, not %d x %d\n", window->width, window->height, kWindowWidth,
                kWindowHeight);
    return 1;
  }
  for (int y = 0; y < kWindowHeight; ++y) {
    const int screenY = 5 * (y / 18) + kRowInBand[y % 18];
    for (int x = 0; x < kWindowWidth; ++x) {
      const int screenX = x / 3;
      const int index = snapshot->At(screenX, screenY);
      const auto& colour = snapshot->palette[static_cast<std::size_t>(index)];
      const std::uint32_t expected =
          std::uint32_t{colour[0]} << 16 | std::uint32_t{colour[1]} << 8 | colour[2];
      if (window->At(x, y) != expected) {
        std::printf(
            "window pixel (%d, %d) shows #%06X; the snapshot's pixel (%d, %d) is index %d, "
            "#%06X\n",
            x, y, window->At(x, y), screenX, screenY, index, expected);
        return 1;
      }
    }
  }
  return 0;
}
