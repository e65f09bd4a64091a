/*
 * Reads a GIF's header, global colour map and extensions in file order, moving one offset past
 * each. Reads are checked against the file's size first, and a failed check returns the facts
 * gathered so far. Only an image descriptor sets complete, which tells a full read from a partial
 * one.
 */
#include "tests/art/gif_facts.h"

#include <fstream>
#include <iterator>

namespace quorvane::testing {

GifFacts ReadGifFacts(const std::vector<std::uint8_t>& file) {
  GifFacts facts;
  std::size_t at = 0;
  const auto has = [&](std::size_t n) { return at + n <= file.size(); };
  const auto word = [&](std::size_t from) { return file[from] | (file[from + 1] << 8); };
  if (!has(13)) return facts;
  facts.signature.assign(file.begin(), file.begin() + 6);
  facts.screenWidth = word(6);
  facts.screenHeight = word(8);
  const int flags = file[10];
  facts.background = file[11];
  facts.reserved = file[12];
  at = 13;
  if (flags & 0x80) {
    // The low three bits give the size: 7 means 2 << 7 = 256 entries, 0 means 2.
    facts.colourMapEntries = 2 << (flags & 7);
    const std::size_t bytes = 3 * static_cast<std::size_t>(facts.colourMapEntries);
    if (!has(bytes)) return facts;
    facts.colourMap.assign(file.begin() + at, file.begin() + at + bytes);
    at += bytes;
  }
  while (has(1)) {
    const int introducer = file[at++];
    if (introducer == 0x2C) {
      if (!has(9)) return facts;
      facts.left = word(at);
      facts.top = word(at + 2);
      facts.width = word(at + 4);
      facts.height = word(at + 6);
      facts.localColourMap = (file[at + 8] & 0x80) != 0;
      facts.interlaced = (file[at + 8] & 0x40) != 0;
      facts.complete = true;
      return facts;
    }
    if (introducer != 0x21 || !has(1)) return facts;
    facts.extensionLabels.push_back(file[at++]);
    for (;;) {
      if (!has(1)) return facts;
      const int length = file[at++];
      if (length == 0) break;
      // May step past the end of the file; the check at the top of the loop then returns with
      // complete still false.
      at += length;
    }
  }
  return facts;
}

// A file that cannot be opened gives an empty vector, which ReadGifFacts reports as incomplete.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quorvane::testing
