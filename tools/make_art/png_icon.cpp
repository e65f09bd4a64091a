#include "tools/make_art/png_icon.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "art/colour_map.h"

namespace quorvane {

bool WritePngIcon(const art::Canvas& icon, const std::string& path, std::string& failure) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(icon.Width());
  image.height = static_cast<png_uint_32>(icon.Height());
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> rgba;
  rgba.reserve(icon.Pixels().size() * 4);
  const auto& map = art::SharedColourMap();
  for (const std::uint8_t index : icon.Pixels()) {
    rgba.insert(rgba.end(), {map[index].red, map[index].green, map[index].blue,
                             static_cast<png_byte>(index == 0 ? 0 : 255)});
  }
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    failure = image.message;
    return false;
  }
  return true;
}

}  // namespace quorvane
