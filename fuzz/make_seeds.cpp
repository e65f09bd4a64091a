// Writes the fuzzer's seed pictures into a folder (made if need be): encoder pictures of every
// kind and hand-made code streams for each of the decoder's stops.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/gif_writer/code_stream.h"
#include "machine/gif_writer/gif_encoder.h"
#include "machine/gif_writer/gif_layout.h"
#include "machine/gif_writer/sub_blocks.h"

namespace {

using quorvane::gif::CodeStream;
using Bytes = std::vector<std::uint8_t>;

// The stream is a temporary, so the file is flushed and closed by the end of the statement. A file
// of the same name is replaced, and binary mode keeps every byte as given.
void Write(const std::string& folder, const std::string& name, const Bytes& bytes) {
  std::ofstream(folder + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Makes a picture by rule, so each run writes the same seeds. From 1 to 256 entries fit: a pixel
// is one byte and the formula divides by entries. The red value wraps: entry 37 gives 259, stored
// as 3.
quorvane::gif::Picture Picture(int entries, int width, int height, bool interlaced) {
  quorvane::gif::Picture picture;
  for (int i = 0; i < entries; ++i) {
    picture.colourMap.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i),
                                 static_cast<std::uint8_t>(255 - i)});
  }
  picture.width = width;
  picture.height = height;
  picture.interlaced = interlaced;
  for (int i = 0; i < width * height; ++i) {
    // The remainder keeps each index inside the colour map: with 4 entries, pixel 13 is (4 + 6) %
    // 4 = 2.
    picture.pixels.push_back(static_cast<std::uint8_t>((i / 3 + i % 7) % entries));
  }
  return picture;
}

// A file around a code stream: b, the image's place and size.
Bytes Stream(const CodeStream& codes, int minimumCodeSize, int left, int top, int width, int height,
             bool interlaced) {
  quorvane::gif::GifLayout layout;
  // In a GIF the top bit announces a global colour map and the low three bits its size; 0 there
  // means two entries, which are the six bytes below.
  layout.screenFlags = 0x80;
  layout.colourMap = {0, 0, 0, 255, 255, 255};
  layout.left = left;
  layout.top = top;
  layout.width = width;
  layout.height = height;
  layout.imageFlags = interlaced ? 0x40 : 0;
  layout.minimumCodeSize = static_cast<std::uint8_t>(minimumCodeSize);
  layout.raster = quorvane::gif::SubBlocks(codes.Bytes(), {1, 2, 3});
  return quorvane::gif::Serialize(layout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  Write(folder, "small.gif", quorvane::gif::EncodeGif87a(Picture(4, 13, 7, false)));
  Write(folder, "interlaced.gif", quorvane::gif::EncodeGif87a(Picture(16, 40, 21, true)));
  Write(folder, "wide.gif", quorvane::gif::EncodeGif87a(Picture(256, 400, 3, false)));
  Write(folder, "tall.gif", quorvane::gif::EncodeGif87a(Picture(2, 3, 250, true)));
  quorvane::gif::Picture placed = Picture(8, 20, 20, false);
  placed.left = -5;
  placed.top = 190;
  placed.extensions = {{0xFE, {'h', 'i'}}, {0x01, {}}};
  Write(folder, "placed.gif", quorvane::gif::EncodeGif87a(placed));

  CodeStream kwkwk;
  // With minimum code size 2, 4 clears the table, 5 ends the stream and 6 is the first free entry.
  // Here 6 arrives while it is still being made, so it stands for 1 1, and the row of three pixels
  // is full.
  kwkwk.Put(4, 3).Put(1, 3).Put(6, 3).Put(5, 3);
  Write(folder, "kwkwk.gif", Stream(kwkwk, 2, 0, 0, 3, 1, false));
  CodeStream loop;
  // Straight after the clear comes 7, which no entry defines yet.
  loop.Put(4, 3).Put(7, 3).Put(6, 3).Put(7, 3).Put(6, 4);
  Write(folder, "loop.gif", Stream(loop, 2, 0, 0, 8, 1, false));
  CodeStream noEnd;
  // Two pixels for an image of 6000, and no end code 5.
  noEnd.Put(4, 3).Put(1, 3).Put(2, 3);
  Write(folder, "no-end.gif", Stream(noEnd, 2, 0, 0, 100, 60, false));
  CodeStream widthZero;
  widthZero.Put(256, 9).Put(3, 9);
  // Each code names the entry just being made, so its string is one pixel longer than the last:
  // 258 gives two pixels, 510 gives 254. Stopping there keeps every code within nine bits.
  for (int code = 258; code < 511; ++code) widthZero.Put(code, 9);
  Write(folder, "width-zero.gif", Stream(widthZero, 8, 10, -3, 0, 5, true));
  CodeStream big;
  // The clear code is 1 << 12 = 4096, which needs 13 bits.
  big.Put(4096, 13).Put(1, 13);
  Write(folder, "code-size-12.gif", Stream(big, 12, 0, 0, 2, 2, false));
  CodeStream tiny;
  // With minimum code size 0 the clear code is 1 and the end code 2, which takes two bits.
  tiny.Put(1, 1).Put(0, 1).Put(0, 1).Put(2, 2);
  Write(folder, "code-size-0.gif", Stream(tiny, 0, 0, 0, 2, 1, false));
  return 0;
}
