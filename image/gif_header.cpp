/*
 * Walks the front of a GIF87a stream strictly in file order and fills a GifHeader as it goes. A
 * refusal returns at once, leaving the fields read so far in place and the file just past the
 * bytes that caused it. On success nothing of the raster data has been consumed, which the decoder
 * relies on.
 */
#include "image/gif_header.h"

#include <array>
#include <cstring>

#include "image/file_reader.h"

namespace quorvane {
namespace {

constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kExtensionIntroducer = 0x21;

std::int16_t ReadWord(ByteSource& file) {
  std::uint8_t bytes[2];
  ReadFileBytes(file, bytes, 2);
  // The low byte comes first: 0x40, 0x01 gives 0x0140 = 320. Words from 0x8000 up come out
  // negative.
  return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

// Skips the data sub-blocks of an extension up to its length byte of 0.
void SkipSubBlocks(ByteSource& file) {
  // A length byte is at most 255, so no sub-block can overrun the array.
  std::array<std::uint8_t, 255> skipped;
  while (const std::uint8_t length = ReadFileByte(file)) {
    ReadFileBytes(file, skipped.data(), length);
  }
}

}  // namespace

HeaderOutcome ReadGifHeader(ByteSource& file, GifHeader& header) {
  std::uint8_t signature[6];
  ReadFileBytes(file, signature, sizeof signature);
  if (std::memcmp(signature, "GIF87a", sizeof signature) != 0) return HeaderOutcome::kNotGif87a;

  ReadWord(file);  // the screen width and height are not used
  ReadWord(file);
  const std::uint8_t flags = ReadFileByte(file);
  header.Screen.HasGlobalMap = (flags & 0x80) != 0;
  // The low three bits n mean 2^(n + 1) entries: 0 gives 2, 7 gives 2 << 7 = 256. It is set even
  // when no map follows.
  header.Screen.MapEntries = 2 << (flags & 7);
  header.Screen.Background = ReadFileByte(file);
  if (ReadFileByte(file) != 0) return HeaderOutcome::kBadScreenDescriptor;
  if (header.Screen.HasGlobalMap) {
    header.GlobalColourMap.resize(3 * static_cast<std::size_t>(header.Screen.MapEntries));
    ReadFileBytes(file, header.GlobalColourMap.data(), header.GlobalColourMap.size());
  }

  for (;;) {
    const std::uint8_t introducer = ReadFileByte(file);
    if (introducer == kImageSeparator) break;
    if (introducer != kExtensionIntroducer) return HeaderOutcome::kUnknownBlock;
    ReadFileByte(file);  // the label: every extension is skipped alike
    SkipSubBlocks(file);
  }

  ImageDescriptor& image = header.Image;
  image.Left = ReadWord(file);
  image.Top = ReadWord(file);
  image.Width = ReadWord(file);
  image.Height = ReadWord(file);
  const std::uint8_t imageFlags = ReadFileByte(file);
  if (imageFlags & 0x80) return HeaderOutcome::kLocalColourMap;
  image.Interlaced = (imageFlags & 0x40) != 0;
  header.MinimumCodeSize = ReadFileByte(file);
  return HeaderOutcome::kImageFound;
}

}  // namespace quorvane
