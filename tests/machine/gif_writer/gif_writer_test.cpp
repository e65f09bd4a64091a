/*
 * Checks the GIF writer from the smallest step up: packing codes into bytes, splitting bytes into
 * length-prefixed sub-blocks, then whole files. Small files are compared with bytes worked out by
 * hand, and pictures that cannot be written must raise std::invalid_argument. Larger pseudo-random
 * pictures are encoded and handed to giflib, an independent decoder, which must return the same
 * pixels, map and placement. The cases sit in tables whose names appear in the failure messages.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "tests/support/giflib_picture.h"
#include "machine/gif_writer/code_stream.h"
#include "machine/gif_writer/gif_encoder.h"
#include "machine/gif_writer/sub_blocks.h"

namespace quorvane::gif {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct PackingCase {
  const char* name;
  // Put in this order into one stream; a code may have more bits than its width, and then only the
  // low ones count, as 0xFF3 at 2 bits gives 3.
  std::vector<std::pair<int, int>> codes;  // code, width in bits
  Bytes expected;
};

TEST(CodeStream, PacksCodesLeastSignificantBitFirst) {
  const PackingCase cases[] = {
      // 100, 001, 110, 101 from bit 0 up: 10 001 100 | 0000 101 1
      {"clear 1 6 end at 3 bits", {{4, 3}, {1, 3}, {6, 3}, {5, 3}}, {0x8C, 0x0B}},
      {"9-bit code then 1 bit", {{0x1FF, 9}, {0, 1}}, {0xFF, 0x01}},
      // 1 0000 0000 then 0000 1010 1011: 0x00 | 0101011 1 | 00001
      {"9 then 12 bits across three bytes", {{0x100, 9}, {0x0AB, 12}}, {0x00, 0x57, 0x01}},
      {"only the low bits of a code", {{0xFF3, 2}}, {0x03}},
  };
  for (const PackingCase& c : cases) {
    CodeStream stream;
    for (auto [code, bits] : c.codes) stream.Put(code, bits);
    // Bytes() has to include a last byte that is not full, with its unused high bits 0: the first
    // case puts 12 bits and expects 0x0B as its second byte.
    EXPECT_EQ(stream.Bytes(), c.expected) << c.name;
  }
}

struct SubBlockCase {
  const char* name;
  std::size_t dataSize;
  // Sizes wanted for the first blocks. Once they run out, blocks take 255 bytes, the most that a
  // length byte can state, or what is left.
  std::vector<int> lengths;
  bool terminate;
  std::vector<int> lengthBytes;  // the length bytes, in order
};

// Example: 600 bytes split into 255, 255 and 90, then the terminating 0. With 4 bytes and lengths
// 1 and 200, the second block shrinks to the 3 bytes left.
TEST(SubBlocks, SplitsAtTheGivenLengthsThen255) {
  const SubBlockCase cases[] = {
      {"600 bytes", 600, {}, true, {255, 255, 90, 0}},
      {"exactly 255", 255, {}, true, {255, 0}},
      {"nothing", 0, {}, true, {0}},
      {"1 and 3, then the rest", 5, {1, 3}, true, {1, 3, 1, 0}},
      {"a length cut to what is left", 4, {1, 200}, true, {1, 3, 0}},
      {"a 0 inside", 4, {2, 0}, true, {2, 0, 2, 0}},
      {"unterminated", 3, {}, false, {3}},
  };
  for (const SubBlockCase& c : cases) {
    Bytes data(c.dataSize);
    // Neighbouring bytes differ, so a byte lost, doubled or moved at a block border shows up in
    // the payload. The values wrap to 0 after 255.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i + 1);
    const Bytes blocks = SubBlocks(data, c.lengths, c.terminate);
    std::vector<int> lengthBytes;
    Bytes payload;
    // Walks from length byte to length byte; the extra 1 steps over the length byte itself, so a
    // block of length 0 still moves on. Lengths 1, 3, 1, 0 are found at offsets 0, 2, 6 and 8.
    for (std::size_t i = 0; i < blocks.size(); i += blocks[i] + 1u) {
      lengthBytes.push_back(blocks[i]);
      payload.insert(payload.end(), blocks.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     blocks.begin() + static_cast<std::ptrdiff_t>(i + 1 + blocks[i]));
    }
    EXPECT_EQ(lengthBytes, c.lengthBytes) << c.name;
    EXPECT_EQ(payload, data) << c.name;
  }
}

TEST(EncodeGif87a, OnePixelFileByteForByte) {
  // Position, background, interlacing and extensions are not set, so the expected bytes also pin
  // their defaults.
  Picture picture;
  picture.screenWidth = 1;
  picture.screenHeight = 1;
  picture.colourMap = {{{0, 0, 0}}, {{255, 128, 7}}};
  picture.width = 1;
  picture.height = 1;
  picture.pixels = {1};
  // clang-format off
  const Bytes expected = {
      'G', 'I', 'F', '8', '7', 'a',
      0x01, 0x00, 0x01, 0x00,  // screen 1 x 1
      0xF0,                    // global map, 8 bits per primary, 2 entries
      0x00, 0x00,              // background 0, reserved
      0, 0, 0, 255, 128, 7,    // the map
      0x2C,                    // image at (0, 0), 1 x 1, not interlaced
      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
      0x02,                    // minimum code size 2
      0x02, 0x4C, 0x01, 0x00,  // clear (4), 1, end (5) at 3 bits: 01 001 100 | 1
      0x3B,
  };
  // clang-format on
  EXPECT_EQ(EncodeGif87a(picture), expected);
}

TEST(EncodeGif87a, WritesPositionsAsSixteenBitNumbersAndExtensionsBeforeTheImage) {
  Picture picture;
  picture.colourMap.assign(4, {0, 0, 0});
  picture.extensions = {{0xFE, {'h', 'i'}}, {0x01, {}}};
  // Negative positions are written in two's complement, low byte first: -2 is 0xFFFE, so FE FF;
  // 300 is 0x012C, so 2C 01.
  picture.left = -2;
  picture.top = 300;
  const Bytes file = EncodeGif87a(picture);
  // Skips the 6-byte signature, the 7-byte screen descriptor and 4 map entries of 3 bytes. The 19
  // bytes kept are the two extensions (6 and 3) and the 10-byte image descriptor.
  const Bytes afterMap(file.begin() + 13 + 12, file.begin() + 13 + 12 + 19);
  const Bytes expected = {
      0x21, 0xFE, 0x02, 'h',  'i',  0x00,  // comment "hi"
      0x21, 0x01, 0x00,                    // a block with no data
      0x2C, 0xFE, 0xFF, 0x2C, 0x01,        // left -2, top 300
      0x00, 0x00, 0x00, 0x00, 0x00,        // 0 x 0, not interlaced
  };
  EXPECT_EQ(afterMap, expected);
}

TEST(EncodeGif87a, RefusesPicturesItCannotWrite) {
  Picture good;
  good.colourMap.assign(2, {0, 0, 0});
  good.width = 2;
  good.height = 1;
  good.pixels = {0, 1};
  // The unspoiled picture must pass; otherwise the refusals below could come from something other
  // than the one change each case makes.
  ASSERT_NO_THROW(EncodeGif87a(good));

  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*spoil)(Picture&);
  };
  // The map needs a power of two entries, at most 256: 3 breaks the first rule and 512 the second.
  // Pixel 2 is past a map whose indices are 0 and 1.
  const Case cases[] = {
      {"no map", [](Picture& p) { p.colourMap.clear(); }},
      {"3 entries", [](Picture& p) { p.colourMap.resize(3); }},
      {"512 entries", [](Picture& p) { p.colourMap.resize(512); }},
      {"pixel past the map", [](Picture& p) { p.pixels[1] = 2; }},
      {"too few pixels", [](Picture& p) { p.pixels.pop_back(); }},
      {"negative width", [](Picture& p) { p.width = -2; }},
      {"left past 16 bits", [](Picture& p) { p.left = 70000; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the changes from adding up.
    Picture picture = good;
    c.spoil(picture);
    EXPECT_THROW(EncodeGif87a(picture), std::invalid_argument) << c.name;
  }
}

struct RandomPictureCase {
  const char* name;
  int mapEntries;
  int width;
  int height;
  bool interlaced;
  int runLength;  // pixels repeat in runs of this length: long runs make long strings
};

// Lets GoogleTest print the case by name; it is found because it shares the namespace of its
// argument.
void PrintTo(const RandomPictureCase& c, std::ostream* os) {
  *os << c.name;
}

class EncoderAgainstGiflib : public ::testing::TestWithParam<RandomPictureCase> {};

// giflib must read back exactly the pixels, map and placement; streams that
// fill the 4096-entry table check the code growth and the clear codes.
TEST_P(EncoderAgainstGiflib, GiflibReadsBackThePicture) {
  const RandomPictureCase& c = GetParam();
  // The seed depends only on the case, and the standard fixes the sequence of mt19937, so a
  // failure comes back with the same picture on the next run.
  std::mt19937 random(static_cast<unsigned>(c.width * 7919 + c.height + c.mapEntries));
  Picture picture;
  for (int i = 0; i < c.mapEntries; ++i) {
    // Braces evaluate the three calls from left to right, so the colours do not depend on the
    // compiler, as they could with function arguments.
    picture.colourMap.push_back({static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random())});
  }
  picture.background = static_cast<std::uint8_t>(c.mapEntries - 1);
  // Left and top differ and are not 0, so swapped or forgotten positions are noticed.
  picture.left = 3;
  picture.top = 5;
  picture.width = c.width;
  picture.height = c.height;
  picture.interlaced = c.interlaced;
  std::uint8_t value = 0;
  for (int i = 0; i < c.width * c.height; ++i) {
    // A new index is drawn at the start of each run. With a run length of 1 << 30 that happens
    // only at pixel 0, so the whole picture has one colour.
    if (i % c.runLength == 0) value = static_cast<std::uint8_t>(random() % c.mapEntries);
    picture.pixels.push_back(value);
  }

  std::string error;
  const auto decoded = quorvane::testing::DecodeWithGiflib(EncodeGif87a(picture), &error);
  // Fatal, because the lines below dereference the result.
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->left, 3);
  EXPECT_EQ(decoded->top, 5);
  EXPECT_EQ(decoded->width, c.width);
  EXPECT_EQ(decoded->height, c.height);
  EXPECT_EQ(decoded->interlaced, c.interlaced);
  EXPECT_EQ(decoded->background, c.mapEntries - 1);
  EXPECT_EQ(decoded->colourMap, picture.colourMap);
  // The codes together must stand for exactly width times height pixels, so codes that spell
  // surplus or missing pixels fail here.
  int codedPixels = 0;
  for (int count : decoded->pixelsPerCode) codedPixels += count;
  EXPECT_EQ(codedPixels, c.width * c.height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    // Both sides use the same row order, for interlaced pictures too. The assertion stops at the
    // first wrong pixel instead of reporting thousands. The empty picture never enters the loop,
    // so its width of 0 is not divided by.
    ASSERT_EQ(decoded->rows[i], picture.pixels[i])
        << "first difference at (" << i % c.width << ", " << i / c.width << ")";
  }
}

// The 256-colour noise rarely repeats, so its 64000 pixels fill the code table again and again;
// runs of 40 and the single colour build long strings instead. The empty picture has a map but no
// pixels.
INSTANTIATE_TEST_SUITE_P(
    Pictures, EncoderAgainstGiflib,
    ::testing::Values(RandomPictureCase{"two colours", 2, 37, 11, false, 1},
                      RandomPictureCase{"four colours interlaced", 4, 20, 19, true, 3},
                      RandomPictureCase{"256 colours, many clears", 256, 320, 200, false, 1},
                      RandomPictureCase{"16 colours, long strings", 16, 300, 150, false, 40},
                      RandomPictureCase{"one colour everywhere", 2, 640, 400, true, 1 << 30},
                      RandomPictureCase{"empty", 8, 0, 0, false, 1}),
    [](const auto& info) {
      // Blanks and commas are not allowed in test names: "256 colours, many clears" becomes
      // "256_colours__many_clears".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace quorvane::gif
