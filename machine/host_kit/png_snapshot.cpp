#include "machine/host_kit/png_snapshot.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/host_kit/move_into_place.h"
#include "machine/host_kit/own_file_flags.h"
#include "machine/printable_text.h"

namespace quorvane {
namespace {

// libpng reports its errors by a long jump back here, so nothing with a
// destructor lives in this frame.
bool EncodePng(std::FILE* file, const std::uint8_t* pixels, const png_color* colours) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // An error in one of the libpng calls below comes back here with a non-zero value, so this must
  // stand before them; this path frees both structs.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, pixels + y * kScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngSnapshot(const Screen& screen, const std::string& path, std::string& failure) {
  png_color colours[256];
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& entry = screen.palette[i];
    colours[i] = {EightBitComponent(entry.red), EightBitComponent(entry.green),
                  EightBitComponent(entry.blue)};
  }
  const std::string partial = path + ".tmp";
  // The partial file is made anew, never opened through what is at its name
  // (a file left by a run that was killed, or a link to a file elsewhere):
  // that is taken away first, and the new file is created exclusively.
  ::unlink(partial.c_str());
  const int descriptor =
      ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | kNotThroughALink | kOwnFile, 0666);
  std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
  if (file == nullptr) {
    if (descriptor >= 0) ::close(descriptor);
    failure = "cannot create " + PrintableText(partial) + ": " + std::strerror(errno);
    return false;
  }
  const bool encoded = EncodePng(file, screen.memory.data(), colours);
  const bool closed = std::fclose(file) == 0;
  if (!encoded || !closed) {
    failure = "cannot write " + PrintableText(partial);
    std::remove(partial.c_str());
    return false;
  }
  if (!MoveIntoPlace(partial, path)) {
    failure = "cannot rename " + PrintableText(partial) + " to " + PrintableText(path) + ": " +
              std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace quorvane
