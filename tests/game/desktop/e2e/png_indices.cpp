/*
 * Has libpng read a snapshot's palette indices straight into the Snapshot through a table of row
 * pointers. An error inside libpng jumps back to the setjmp, and both ways out share the same
 * clean-up.
 */
#include "png_indices.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace quorvane::testing {

std::optional<Snapshot> ReadSnapshot(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  // Everything with a destructor lives outside the part that libpng may leave
  // by longjmp.
  Snapshot read;
  std::vector<png_bytep> rows(200);
  for (int y = 0; y < 200; ++y) rows[y] = &read.pixels[y * 320];
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  volatile bool complete = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    // Checked before the read, because each row has room for just 320 bytes, one per pixel.
    if (png_get_image_width(png, info) == 320 && png_get_image_height(png, info) == 200 &&
        png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
        png_get_bit_depth(png, info) == 8) {
      png_read_image(png, rows.data());
      // Reached only after the last row, so a picture broken off half way gives nothing.
      complete = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  if (!complete) return std::nullopt;
  return read;
}

}  // namespace quorvane::testing
