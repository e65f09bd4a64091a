#include "machine/sdl/picture_placement.h"

#include <algorithm>

#include "machine/screen.h"

namespace quorvane {
namespace {

PixelRect Centred(PixelSize window, int width, int height) {
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

// The whole number of window rows that one picture row takes when it is
// `across` window pixels wide at 4:3: the nearest to 1.2 times `across`.
int RowsPerPixel(int across) {
  return (6 * across + 2) / 5;
}

}  // namespace

PixelRect PlacePicture(PixelSize window, const Placement& placement) {
  // The shape the picture keeps: 4:3, or the screen's own 320 x 200.
  const PixelSize frame{kScreenWidth, placement.keepAspect ? 240 : kScreenHeight};
  if (placement.integerScale) {
    int factor = 1;
    if (placement.keepAspect) {
      while (kScreenWidth * (factor + 1) <= window.width &&
             kScreenHeight * RowsPerPixel(factor + 1) <= window.height) {
        ++factor;
      }
      return Centred(window, kScreenWidth * factor, kScreenHeight * RowsPerPixel(factor));
    }
    factor = std::max(1, std::min(window.width / kScreenWidth, window.height / kScreenHeight));
    return Centred(window, kScreenWidth * factor, kScreenHeight * factor);
  }
  // As wide as the window unless the window is wider than the frame's shape;
  // the other side rounded to the nearest pixel.
  if (window.width * frame.height <= window.height * frame.width) {
    const int height = (2 * window.width * frame.height + frame.width) / (2 * frame.width);
    return Centred(window, window.width, height);
  }
  const int width = (2 * window.height * frame.width + frame.height) / (2 * frame.height);
  return Centred(window, width, window.height);
}

}  // namespace quorvane
