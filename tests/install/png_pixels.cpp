/*
 * Decodes a PNG file into packed RGB bytes through libpng's simplified API; a failure in either
 * read step gives an empty picture.
 */
#include "tests/install/png_pixels.h"

#include <png.h>

namespace quorvane::testing {

RgbPicture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbPicture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  // The buffer size and the decoded rows both follow this format.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb = std::move(rgb);
  return picture;
}

}  // namespace quorvane::testing
