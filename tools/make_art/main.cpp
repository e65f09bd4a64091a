// make_art FOLDER: draws the game's five pictures and writes them into FOLDER.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/sheets.h"
#include "tools/make_art/gif_picture.h"

// Returns 2 for wrong usage and 1 when the folder or a file fails. The first failing file ends the
// run, and those written before it stay.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // With the error argument a failure is reported in it instead of thrown, and a folder that
  // already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "make_art: cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  for (const quorvane::art::PictureFile& file : quorvane::art::AllPictureFiles()) {
    const std::vector<std::uint8_t> bytes =
        quorvane::gif::EncodeGif87a(quorvane::ToGifPicture(file));
    const std::filesystem::path path = folder / file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // This catches a failed open too, since the stream then stays in a failed state.
    if (!out) {
      std::fprintf(stderr, "make_art: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
