/*
 * Builds GIF87a files in memory, spoils or varies one part at a time, and checks what
 * ReadGifHeader makes of them. A test starts from the GifLayout of SmallFile, changes fields,
 * serializes it and reads it back, in most cases through ReadHeader. Besides the outcome, the
 * tests look at where reading stopped: the raster data begins with 0xA1, so finding that byte next
 * proves that the header was consumed exactly.
 */
#include "image/gif_header.h"

#include <gtest/gtest.h>

#include <vector>

#include "image/file_reader.h"
#include "image/memory_byte_source.h"
#include "tests/image/recording_byte_source.h"
#include "machine/gif_writer/gif_layout.h"

namespace quorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
using gif::ExtensionBlock;
using gif::GifLayout;

// A two-entry GIF87a file whose raster data is three recognisable bytes.
GifLayout SmallFile() {
  GifLayout layout;
  // Bit 7 announces a map and the low three bits are 0, so it has 2^(0+1) = 2 entries, the six
  // bytes below. In the serialized file the map then fills bytes 13 to 18 and the image separator
  // is byte 19; the lengths in ACutOffFileReadsOnWithZeros depend on this.
  layout.screenFlags = 0x80;
  layout.colourMap = {1, 2, 3, 4, 5, 6};
  layout.width = 2;
  layout.height = 1;
  layout.minimumCodeSize = 2;
  layout.raster = {0xA1, 0xA2, 0xA3};
  return layout;
}

struct Read {
  HeaderOutcome outcome;
  GifHeader header;
  std::uint8_t nextByte;  // the byte the file stands at afterwards
};

// Reads one byte more after the header, whatever the outcome; past the end of the file that byte
// is 0. The result starts zeroed, so fields that a refused header never reached hold no leftovers.
Read ReadHeader(const Bytes& file) {
  MemoryByteSource source(file.data(), file.size());
  Read read{};
  read.outcome = ReadGifHeader(source, read.header);
  read.nextByte = ReadFileByte(source);
  return read;
}

// One way to break a good layout. The function pointer takes lambdas without captures, and each
// case gets a fresh layout, so spoilings do not add up.
struct RefusalCase {
  const char* name;
  void (*spoil)(GifLayout&);
  HeaderOutcome outcome;
};

TEST(ReadGifHeader, RefusesWhatItCannotHandle) {
  const RefusalCase cases[] = {
      {"GIF89a", [](GifLayout& l) { l.signature = "GIF89a"; }, HeaderOutcome::kNotGif87a},
      {"lower case", [](GifLayout& l) { l.signature = "gif87a"; }, HeaderOutcome::kNotGif87a},
      {"short signature", [](GifLayout& l) { l.signature = "GIF87"; }, HeaderOutcome::kNotGif87a},
      {"reserved byte 1", [](GifLayout& l) { l.reserved = 1; },
       HeaderOutcome::kBadScreenDescriptor},
      {"trailer first", [](GifLayout& l) { l.blocks = {0x3B}; }, HeaderOutcome::kUnknownBlock},
      {"a block of 0x00", [](GifLayout& l) { l.blocks = {0x00}; }, HeaderOutcome::kUnknownBlock},
      {"trailer after an extension",
       [](GifLayout& l) {
         // The extension must be skipped first; only then does the trailer stand where a block is
         // expected.
         l.blocks = ExtensionBlock(0xFE, {'a'});
         l.blocks.push_back(0x3B);
       },
       HeaderOutcome::kUnknownBlock},
      {"local colour map", [](GifLayout& l) { l.imageFlags = 0x80; },
       HeaderOutcome::kLocalColourMap},
      {"local colour map, interlaced", [](GifLayout& l) { l.imageFlags = 0xC7; },
       HeaderOutcome::kLocalColourMap},
  };
  for (const RefusalCase& c : cases) {
    GifLayout layout = SmallFile();
    c.spoil(layout);
    EXPECT_EQ(ReadHeader(gif::Serialize(layout)).outcome, c.outcome) << c.name;
  }
}

// A flags byte and the map it stands for: 0xF2 has bit 7 set and 2 in its low three bits, so 2^3 =
// 8 entries, while 0x07 has a size but no bit 7 and so no map.
struct MapCase {
  std::uint8_t screenFlags;
  bool hasMap;
  int entries;
};

// The map is read whole when bit 7 is set, 2^(m+1) entries; bits 3 to 6 are ignored.
TEST(ReadGifHeader, ReadsTheGlobalMapThatTheFlagsAnnounce) {
  const MapCase cases[] = {
      {0x80, true, 2}, {0x87, true, 256}, {0xF2, true, 8}, {0x07, false, 0}, {0x78, false, 0},
  };
  for (const MapCase& c : cases) {
    GifLayout layout = SmallFile();
    layout.screenFlags = c.screenFlags;
    layout.colourMap.clear();
    // 256 entries make 768 bytes, so the values wrap round after 255; a map read from the wrong
    // offset still differs.
    for (int i = 0; i < 3 * c.entries; ++i)
      layout.colourMap.push_back(static_cast<std::uint8_t>(i));
    const Read read = ReadHeader(gif::Serialize(layout));
    ASSERT_EQ(read.outcome, HeaderOutcome::kImageFound) << int{c.screenFlags};
    EXPECT_EQ(read.header.Screen.HasGlobalMap, c.hasMap) << int{c.screenFlags};
    EXPECT_EQ(read.header.GlobalColourMap, layout.colourMap) << int{c.screenFlags};
    // With a map byte too few or too many consumed, the reader would not end up here.
    EXPECT_EQ(read.nextByte, 0xA1) << int{c.screenFlags};
  }
}

TEST(ReadGifHeader, KeepsTheImageDescriptorAndStopsAtTheRasterData) {
  GifLayout layout = SmallFile();
  layout.screenWidth = 640;
  layout.screenHeight = 480;
  layout.background = 0xC3;
  layout.left = -2;
  layout.top = 300;
  // The descriptor's numbers are kept as signed 16-bit values, so 0xFFFF comes back as -1, just as
  // a left edge of -2 stays negative.
  layout.width = 0xFFFF;
  layout.height = 40;
  layout.imageFlags = 0x7F;  // interlaced; bits 0 to 5 ignored
  layout.minimumCodeSize = 7;
  const Read read = ReadHeader(gif::Serialize(layout));
  ASSERT_EQ(read.outcome, HeaderOutcome::kImageFound);
  EXPECT_EQ(read.header.Screen.Background, 0xC3);
  const ImageDescriptor& image = read.header.Image;
  EXPECT_EQ(image.Left, -2);
  EXPECT_EQ(image.Top, 300);
  EXPECT_EQ(image.Width, -1);
  EXPECT_EQ(image.Height, 40);
  EXPECT_TRUE(image.Interlaced);
  EXPECT_EQ(read.header.MinimumCodeSize, 7);
  EXPECT_EQ(read.nextByte, 0xA1);
}

TEST(ReadGifHeader, SkipsExtensionsWhateverTheirLabel) {
  GifLayout layout = SmallFile();
  // A sub-block's length is a single byte, at most 255, so 600 bytes need several sub-blocks and
  // the reader must follow the chain to its length 0. The second extension has no data, only that
  // 0.
  Bytes big(600, 0x2C);  // image separators inside the data must not count
  for (const Bytes& block :
       {ExtensionBlock(0xFE, big), ExtensionBlock(0x01, {}), ExtensionBlock(0xF9, {4, 0, 0, 0})}) {
    layout.blocks.insert(layout.blocks.end(), block.begin(), block.end());
  }
  const Read read = ReadHeader(gif::Serialize(layout));
  EXPECT_EQ(read.outcome, HeaderOutcome::kImageFound);
  EXPECT_EQ(read.nextByte, 0xA1);
}

// Each header byte is read on its own; the signature, each 16-bit number, the
// colour map and each extension sub-block in one piece.
TEST(ReadGifHeader, ReadsEachFieldInOnePiece) {
  GifLayout layout = SmallFile();
  for (const Bytes& block : {ExtensionBlock(0xFE, {'a', 'b', 'c'}), ExtensionBlock(0x01, {})}) {
    layout.blocks.insert(layout.blocks.end(), block.begin(), block.end());
  }
  const Bytes file = gif::Serialize(layout);
  testing::RecordingByteSource source(file);
  GifHeader header;
  ASSERT_EQ(ReadGifHeader(source, header), HeaderOutcome::kImageFound);
  const std::vector<std::size_t> expected = {
      6, 2, 2, 1, 1, 1, 6,  // signature, screen size, flags, background, reserved byte, map
      1, 1, 1, 3, 1,        // "!", label, a length, its sub-block, the length 0
      1, 1, 1,              // "!", label, the length 0
      1, 2, 2, 2, 2, 1, 1,  // ",", left, top, width, height, flags, minimum code size
  };
  // The counts add up to 40 bytes, and the list ends with the minimum code size: the raster data
  // is not touched, not even to look ahead.
  EXPECT_EQ(source.reads, expected);
}

// A prefix of the small file and the outcome once zeros stand in for the rest.
struct TruncationCase {
  const char* name;
  std::size_t keep;  // bytes of the small file left
  HeaderOutcome outcome;
};

// Bytes past the end read as 0: a cut-off file reads as if padded with zeros.
TEST(ReadGifHeader, ACutOffFileReadsOnWithZeros) {
  const Bytes whole = gif::Serialize(SmallFile());
  // After the bare signature the flags read as 0, so no map is expected and the next block byte is
  // 0, which is no known block. Fifteen bytes end two bytes into the map: the rest of it reads as
  // zeros, and so does the block byte. Twenty bytes just include the separator, so an image is
  // found with every field 0.
  const TruncationCase cases[] = {
      {"empty", 0, HeaderOutcome::kNotGif87a},
      {"signature only", 6, HeaderOutcome::kUnknownBlock},
      {"inside the colour map", 15, HeaderOutcome::kUnknownBlock},
      {"at the image separator", 20, HeaderOutcome::kImageFound},
  };
  for (const TruncationCase& c : cases) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.keep));
    const Read read = ReadHeader(cut);
    EXPECT_EQ(read.outcome, c.outcome) << c.name;
    if (c.outcome == HeaderOutcome::kImageFound) {
      EXPECT_EQ(read.header.Image.Width, 0) << c.name;
      EXPECT_EQ(read.header.MinimumCodeSize, 0) << c.name;
      EXPECT_EQ(read.nextByte, 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace quorvane
