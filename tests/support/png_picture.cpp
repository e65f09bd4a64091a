/*
 * Decodes PNG files with libpng and compares two of them, giving gtest results whose message says
 * where they differ. SamePngFile passes each path through ReadPng, hands the two decoded pictures
 * to SamePicture, and compares the raw file bytes only once the pictures agree. ReadPng owns the
 * file handle and the picture, while Decode fills that picture by reference.
 */
#include "tests/support/png_picture.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

// Reads into a picture that lives outside, so that nothing with a destructor
// is skipped when libpng leaves by longjmp.
bool Decode(std::FILE* file, PngPicture& picture) {
  // Null handlers select libpng's own, which print an error and then longjmp to the point that
  // setjmp marks below.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 at first; an error in a libpng call below comes back here with another value,
  // so this branch frees what libpng holds.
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
  // A picture without a palette leaves the vector empty. The entries belong to info, so they are
  // copied before info is destroyed.
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
    }
  }
  // Pixels under 8 bits stay packed, as no conversion is asked for: a row of 5 pixels at 4 bits is
  // 20 bits and takes 3 bytes.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  picture.pixels.resize(rowBytes * picture.height);
  for (int y = 0; y < picture.height; ++y)
    png_read_row(png, &picture.pixels[y * rowBytes], nullptr);
  // Reads on to the end of the file, so one that breaks off after its last row is refused too.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

std::string Colour(const std::array<std::uint8_t, 3>& colour) {
  // Room for '#', six hex digits and the closing zero: {255, 128, 1} gives #FF8001.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour[0], colour[1], colour[2]);
  return text;
}

}  // namespace

std::optional<PngPicture> ReadPng(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return std::nullopt;
  PngPicture picture;
  // A failed Decode may have filled the picture in part; that part is dropped here.
  if (!Decode(file.get(), picture)) return std::nullopt;
  return picture;
}

::testing::AssertionResult SamePicture(const PngPicture& actual, const PngPicture& expected) {
  // Size and kind come first and return at once, because the byte positions below only mean the
  // same place when both agree.
  if (actual.width != expected.width || actual.height != expected.height) {
    return ::testing::AssertionFailure()
           << "actual " << actual.width << " x " << actual.height << ", expected " << expected.width
           << " x " << expected.height;
  }
  if (actual.bitDepth != expected.bitDepth || actual.colourType != expected.colourType) {
    return ::testing::AssertionFailure()
           << "actual bit depth " << actual.bitDepth << ", colour type " << actual.colourType
           << "; expected bit depth " << expected.bitDepth << ", colour type "
           << expected.colourType;
  }
  // Gathers pixel and palette differences, joined by "; ", so one failure can tell of both; still
  // empty at the end, it means success.
  std::string differences;
  // Rows hold as many bytes as pixels only at one byte a pixel; otherwise name the byte.
  const std::size_t rowBytes = expected.height == 0 ? 0 : expected.pixels.size() / expected.height;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < expected.pixels.size() && i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] == expected.pixels[i]) continue;
    if (differing++ == 0) {
      // With 8-bit rows of 4 pixels, byte 6 is pixel (6 % 4, 6 / 4) = (2, 1). With 12 bytes for
      // those 4 pixels, byte 14 is byte 2 of row 1.
      const std::string where = rowBytes == static_cast<std::size_t>(expected.width)
                                    ? "pixel (" + std::to_string(i % rowBytes) + ", "
                                    : "byte " + std::to_string(i % rowBytes) + " of row (";
      differences += "first differing " + where + std::to_string(i / rowBytes) + "): actual " +
                     std::to_string(actual.pixels[i]) + ", expected " +
                     std::to_string(expected.pixels[i]);
    }
  }
  if (differing > 0) differences += " (" + std::to_string(differing) + " differ)";
  if (actual.palette.size() != expected.palette.size()) {
    differences += (differences.empty() ? "" : "; ") + std::string("actual palette of ") +
                   std::to_string(actual.palette.size()) + " entries, expected " +
                   std::to_string(expected.palette.size());
  }
  for (std::size_t i = 0; i < expected.palette.size() && i < actual.palette.size(); ++i) {
    if (actual.palette[i] == expected.palette[i]) continue;
    differences += (differences.empty() ? "" : "; ") +
                   std::string("first differing palette entry ") + std::to_string(i) + ": actual " +
                   Colour(actual.palette[i]) + ", expected " + Colour(expected.palette[i]);
    break;
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences;
}

::testing::AssertionResult SamePngFile(const std::string& actualPath,
                                       const std::string& expectedPath) {
  const auto actual = ReadPng(actualPath);
  if (!actual) return ::testing::AssertionFailure() << "actual: no PNG picture in " << actualPath;
  const auto expected = ReadPng(expectedPath);
  if (!expected) {
    return ::testing::AssertionFailure() << "expected: no PNG picture in " << expectedPath;
  }
  if (auto same = SamePicture(*actual, *expected); !same) return same;
  const std::string actualBytes = ReadWholeFile(actualPath);
  const std::string expectedBytes = ReadWholeFile(expectedPath);
  if (actualBytes == expectedBytes) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  // When one file is the beginning of the other, this stops at the shorter one's length, which is
  // then the byte reported.
  while (at < actualBytes.size() && at < expectedBytes.size() &&
         actualBytes[at] == expectedBytes[at]) {
    ++at;
  }
  return ::testing::AssertionFailure()
         << "the same picture, encoded differently: the files (" << actualBytes.size() << " and "
         << expectedBytes.size() << " bytes) differ from byte " << at;
}

}  // namespace quorvane::testing
