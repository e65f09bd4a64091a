// Checks that a capture of the game's window (xwd) shows a snapshot of the
// same moment (PNG) scaled as the window scales it: the window of the given
// size, black but for the given place, and in the place every pixel the
// picture scaled by the given filter, worked out the slow way from the
// snapshot. Exit status 0 when they agree (each channel within TOLERANCE
// levels, 0 unless given); otherwise how many pixels differ, by how much at
// most, and the first of them.
//
//   window_picture_check WINDOW.xwd SNAPSHOT.png sharp|nearest WxH X,Y,WxH [TOLERANCE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/png_picture.h"
#include "tests/support/scaled_picture_reference.h"
#include "xwd_image.h"

namespace {

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d =
        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    if (d > most) most = d;
  }
  return most;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvane::testing;
  int width = 0, height = 0, placeX = 0, placeY = 0, placeWidth = 0, placeHeight = 0;
  const std::string filter = argc > 3 ? argv[3] : "";
  if ((argc != 6 && argc != 7) || (filter != "sharp" && filter != "nearest") ||
      std::sscanf(argv[4], "%dx%d", &width, &height) != 2 ||
      std::sscanf(argv[5], "%d,%d,%dx%d", &placeX, &placeY, &placeWidth, &placeHeight) != 4) {
    std::fprintf(stderr,
                 "usage: window_picture_check WINDOW.xwd SNAPSHOT.png sharp|nearest WxH X,Y,WxH "
                 "[TOLERANCE]\n");
    return 2;
  }
  const int tolerance = argc == 7 ? std::atoi(argv[6]) : 0;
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
  if (window->width != width || window->height != height) {
    std::printf("the window is %d x %d, not %d x %d\n", window->width, window->height, width,
                height);
    return 1;
  }
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const auto& rgb = snapshot->palette[i];
    colours[i] = std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
  }
  const ScaledPictureReference reference(placeWidth, placeHeight);
  long differing = 0;
  int most = 0;
  std::string first;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int px = x - placeX, py = y - placeY;
      const bool inside = px >= 0 && px < placeWidth && py >= 0 && py < placeHeight;
      std::uint32_t expected = 0;
      if (inside) {
        expected = filter == "sharp" ? reference.Sharp(snapshot->pixels.data(), colours, px, py)
                                     : reference.Nearest(snapshot->pixels.data(), colours, px, py);
      }
      const int difference = ChannelDifference(window->At(x, y), expected);
      if (difference > most) most = difference;
      if (difference > tolerance) {
        if (differing++ == 0) {
          char line[160];
          std::snprintf(line, sizeof line, "window pixel (%d, %d) shows #%06X, not #%06X%s", x, y,
                        window->At(x, y), expected, inside ? "" : " (outside the picture)");
          first = line;
        }
      }
    }
  }
  if (differing > 0) {
    std::printf("%ld pixels differ by more than %d, by up to %d; the first: %s\n", differing,
                tolerance, most, first.c_str());
    return 1;
  }
  std::printf("%s at %d x %d: every pixel within %d (largest difference %d)\n", filter.c_str(),
              width, height, tolerance, most);
  return 0;
}
