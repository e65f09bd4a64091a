#include "tests/support/png_picture.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace quorvane::testing {
namespace {

bool Decode(std::FILE* file, PngPicture& picture) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  picture.bitDepth = png_get_bit_depth(png, info);
  picture.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
    }
  }
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  picture.pixels.resize(rowBytes * picture.height);
  for (int y = 0; y < picture.height; ++y)
    png_read_row(png, &picture.pixels[y * rowBytes], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<PngPicture> ReadPng(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return std::nullopt;
  PngPicture picture;
  if (!Decode(file.get(), picture)) return std::nullopt;
  return picture;
}

}  // namespace quorvane::testing
