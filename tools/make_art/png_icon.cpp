/*
 * Scales a palette picture to the wanted size as RGBA bytes in memory, then hands them to libpng's
 * simplified API to write the file. Scaling adds up area weights in whole-number units, so that
 * nothing is rounded before the final division.
 */
#include "tools/make_art/png_icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/colour_map.h"

namespace quorvane {
namespace {

// How much of source pixel `from` written pixel `to` covers along one axis,
// in 1/(source x written) parts of a pixel: the intervals [to x source,
// (to + 1) x source) and [from x written, (from + 1) x written) overlap.
long Overlap(int to, int from, int source, int written) {
  // Going from 128 pixels to 48, written pixel 1 spans 128 to 256 and source pixel 2 spans 96 to
  // 144, so they share 16.
  const long start = std::max(static_cast<long>(to) * source, static_cast<long>(from) * written);
  const long end =
      std::min(static_cast<long>(to + 1) * source, static_cast<long>(from + 1) * written);
  return std::max(0L, end - start);
}

// The size must be at least 1 and the icon not empty.
std::vector<png_byte> ScaledRgba(const art::Canvas& icon, int size) {
  const auto& map = art::SharedColourMap();
  const int width = icon.Width();
  const int height = icon.Height();
  std::vector<png_byte> rgba;
  rgba.reserve(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    // The first and last source rows under this written row: from 128 to 48, row 1 takes rows 2 to
    // 5. The -1 leaves out a row that is only touched at its edge.
    const int fromY = y * height / size;
    const int toY = std::min(height - 1, ((y + 1) * height - 1) / size);
    for (int x = 0; x < size; ++x) {
      const int fromX = x * width / size;
      const int toX = std::min(width - 1, ((x + 1) * width - 1) / size);
      double red = 0, green = 0, blue = 0, opacity = 0;
      for (int sy = fromY; sy <= toY; ++sy) {
        for (int sx = fromX; sx <= toX; ++sx) {
          const std::uint8_t index = icon.At(sx, sy);
          // Transparent pixels add neither colour nor opacity, so entry 0's colour can't tint the
          // edges.
          if (index == 0) continue;
          const double weight = static_cast<double>(Overlap(x, sx, width, size)) *
                                static_cast<double>(Overlap(y, sy, height, size));
          red += weight * map[index].red;
          green += weight * map[index].green;
          blue += weight * map[index].blue;
          opacity += weight;
        }
      }
      // The weights under one written pixel add up to this when all of its source pixels are
      // opaque.
      const double whole = static_cast<double>(width) * height;
      // Dividing by opacity keeps the colour at full strength, with alpha stored apart; a fully
      // transparent pixel becomes 0 without dividing by zero.
      const auto level = [&](double sum) {
        return static_cast<png_byte>(opacity > 0 ? std::lround(sum / opacity) : 0);
      };
      rgba.insert(rgba.end(), {level(red), level(green), level(blue),
                               static_cast<png_byte>(std::lround(255 * opacity / whole))});
    }
  }
  return rgba;
}

}  // namespace

bool WritePngIcon(const art::Canvas& icon, int size, const std::string& path,
                  std::string& failure) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  const std::vector<png_byte> rgba = ScaledRgba(icon, size);
  // The zeros mean no conversion to 8 bits and tightly packed rows.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    failure = image.message;
    return false;
  }
  return true;
}

}  // namespace quorvane
