#include "image/lzw_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/image/decode_fixture.h"
#include "machine/gif_writer/code_stream.h"
#include "machine/gif_writer/lzw_compressor.h"
#include "machine/gif_writer/sub_blocks.h"

namespace quorvane::testing {
namespace {

using gif::CodeStream;
using gif::SubBlocks;

struct StreamCase {
  const char* name;
  int minimumCodeSize;
  std::vector<std::pair<int, int>> codes;  // code, width in bits
  DecodeOutcome outcome;
  std::vector<int> pixels;  // drawn from offset 0 on; the next byte stays untouched
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name;
}

class StreamRecipes : public DecodeTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamRecipes, DrawAndStopAsTheCodesSay) {
  const StreamCase& c = GetParam();
  CodeStream stream;
  for (auto [code, bits] : c.codes) stream.Put(code, bits);
  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 0, 320, 200), c.minimumCodeSize), c.outcome);
  std::vector<int> expected = c.pixels;
  expected.push_back(kUntouched);
  EXPECT_EQ(Memory(0, static_cast<int>(expected.size())), expected);
}

// With b = 2: clear 4, end 5, first free code 6; codes start 3 bits wide.
INSTANTIATE_TEST_SUITE_P(
    Codes, StreamRecipes,
    ::testing::Values(
        // 6 is NextCode: the previous string and its own first pixel.
        StreamCase{"clear 1 6 end",
                   2,
                   {{4, 3}, {1, 3}, {6, 3}, {5, 3}},
                   DecodeOutcome::kEndCode,
                   {1, 1, 1}},
        // Codes 2 and 3 fill slots 6 and 7: the fourth code after the clear is 4 bits.
        StreamCase{"three codes of 3 bits then 4",
                   2,
                   {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {5, 4}},
                   DecodeOutcome::kEndCode,
                   {1, 2, 3, 0}},
        StreamCase{"clear then end", 2, {{4, 3}, {5, 3}}, DecodeOutcome::kEndCode, {}},
        StreamCase{
            "clear twice", 2, {{4, 3}, {4, 3}, {2, 3}, {5, 3}}, DecodeOutcome::kEndCode, {2}},
        StreamCase{"end code first", 2, {{5, 3}, {1, 3}}, DecodeOutcome::kEndCode, {}},
        StreamCase{"code above NextCode",
                   2,
                   {{4, 3}, {1, 3}, {7, 3}, {5, 3}},
                   DecodeOutcome::kCodeAboveNextCode,
                   {1}},
        // Right after a clear any code is one pixel, even one above NextCode.
        StreamCase{"code 7 right after a clear",
                   2,
                   {{4, 3}, {7, 3}, {5, 3}},
                   DecodeOutcome::kEndCode,
                   {7}},
        // No clear first: code 1 adds slot 6 = prefix 0, suffix 1.
        StreamCase{
            "no clear code first", 2, {{1, 3}, {6, 3}, {5, 4}}, DecodeOutcome::kEndCode, {1, 0, 1}},
        // 24 bits in three bytes, then the terminator where a code should be.
        StreamCase{"no end code",
                   2,
                   {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {1, 4}, {1, 4}},
                   DecodeOutcome::kDataExhausted,
                   {1, 2, 3, 0, 1, 1}},
        StreamCase{"b = 11: 12-bit codes from the start",
                   11,
                   {{2048, 12}, {5, 12}, {2049, 12}},
                   DecodeOutcome::kEndCode,
                   {5}},
        // b = 1: clear 2, end 3, first free 4; slot 4 = 1 0 widens codes to 3 bits.
        StreamCase{"b = 1",
                   1,
                   {{2, 2}, {1, 2}, {0, 2}, {4, 3}, {3, 3}},
                   DecodeOutcome::kEndCode,
                   {1, 0, 1, 0}},
        // b = 0: clear 1, end 2, first free 3; slot 3 widens codes to 2 bits.
        StreamCase{"b = 0", 0, {{1, 1}, {0, 1}, {0, 1}, {2, 2}}, DecodeOutcome::kEndCode, {0, 0}},
        // 7 right after a clear names a stale slot; slots 6 and 7 end up each
        // other's prefix, and code 6 would unwind for ever.
        StreamCase{"a chain that loops",
                   2,
                   {{4, 3}, {7, 3}, {6, 3}, {7, 3}, {6, 4}},
                   DecodeOutcome::kStringTooLong,
                   {7, 0, 0, 7, 0, 0, 0, 0}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(DecodeTest, ClearOneSixEndLeavesSlotSixHoldingOneOne) {
  CodeStream stream;
  stream.Put(4, 3).Put(1, 3).Put(6, 3).Put(5, 3);
  ASSERT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 0, 3, 1), 2), DecodeOutcome::kEndCode);
  EXPECT_EQ(state->PrefixTable[6], 1);
  EXPECT_EQ(state->SuffixTable[6], 1);
  EXPECT_EQ(state->NextCode, 7);
}

TEST_F(DecodeTest, AMinimumCodeSizeAboveElevenReadsAndDrawsNothing) {
  const Bytes raster = SubBlocks({0xFF, 0xFF, 0xFF});
  for (int minimumCodeSize : {12, 13, 255}) {
    EXPECT_EQ(Decode(raster, Image(0, 0, 320, 200), minimumCodeSize),
              DecodeOutcome::kCodeSizeTooLarge);
    EXPECT_EQ(bytesRead, 0u);
    EXPECT_EQ(Memory(0, 1), std::vector<int>{kUntouched});
  }
}

// Each length byte is read alone and each sub-block whole when its first byte
// is wanted; nothing after the end code is read.
TEST_F(DecodeTest, SubBlocksAreReadWholeAndNothingAfterTheEndCode) {
  CodeStream stream;
  stream.Put(4, 3).Put(1, 3).Put(6, 3).Put(5, 3);  // two bytes: 0x8C 0x0B
  Bytes raster = SubBlocks(stream.Bytes(), {}, false);
  raster.insert(raster.end(), {1, 0xFF, 0});  // a sub-block that would be more codes
  EXPECT_EQ(Decode(raster, Image(0, 0, 3, 1), 2), DecodeOutcome::kEndCode);
  EXPECT_EQ(reads, (std::vector<std::size_t>{1, 2}));
}

struct SplitCase {
  const char* name;
  std::vector<int> lengths;
};

// A code that straddles two sub-blocks decodes as if the blocks were one stream.
TEST_F(DecodeTest, SubBlockBoundariesDoNotMatter) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 3000; ++i) pixels.push_back(static_cast<std::uint8_t>((i * i / 7) % 251));
  const Bytes codes = gif::CompressLzw(pixels, 8).Bytes();
  const SplitCase splits[] = {
      {"255 each", {}},
      {"one byte each", std::vector<int>(codes.size(), 1)},
      {"1, 2, 3 then 255", {1, 2, 3}},
      {"7 then 254 each", {7, 254, 254, 254, 254, 254, 254, 254, 254, 254, 254}},
  };
  for (const SplitCase& split : splits) {
    screen.memory.fill(kUntouched);
    state = std::make_unique<LzwState>();
    EXPECT_EQ(Decode(SubBlocks(codes, split.lengths), Image(0, 0, 100, 30), 8),
              DecodeOutcome::kEndCode)
        << split.name;
    for (int i = 0; i < 3000; ++i) {
      const int offset = (i / 100) * kScreenWidth + i % 100;
      ASSERT_EQ(screen.memory[offset], pixels[i])
          << split.name << ": first difference at (" << i % 100 << ", " << i / 100 << ")";
    }
  }
}

// After a clear with b = 2: three codes of 3 bits, then 2^(w-1) codes of each
// width w from 4 to 11 (8, 16, ..., 1024), which takes NextCode to 2048; from
// then on 12 bits, and 2048 more codes fill slots 2048 to 4095.
TEST_F(DecodeTest, AFullTableKeepsTwelveBitCodesAndAddsNothing) {
  std::vector<int> widths = {3, 3, 3};
  for (int width = 4; width <= 11; ++width) widths.insert(widths.end(), 1 << (width - 1), width);
  const int codesToFill = 4091;  // the first adds nothing, the other 4090 take slots 6 to 4095
  widths.resize(codesToFill, 12);

  CodeStream stream;
  stream.Put(4, 3);
  for (int i = 0; i < codesToFill; ++i) stream.Put(i % 4, widths[i]);
  // Slot 4095 came from the last two codes: prefix 4089 % 4 = 1, suffix 4090 % 4 = 2.
  stream.Put(4095, 12).Put(4095, 12).Put(5, 12);

  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 0, 320, 200), 2), DecodeOutcome::kEndCode);
  EXPECT_EQ(state->NextCode, 4096);
  EXPECT_EQ(state->CodeSize, 12);
  EXPECT_EQ(state->PrefixTable[4095], 1);
  EXPECT_EQ(state->SuffixTable[4095], 2);
  for (int i = 0; i < codesToFill; ++i) {
    ASSERT_EQ(screen.memory[i], i % 4) << "pixel " << i;
  }
  EXPECT_EQ(Memory(codesToFill, 5), (std::vector<int>{1, 2, 1, 2, kUntouched}));
}

TEST_F(DecodeTest, AFullScreenImageStopsAtRow200WithoutItsEndCode) {
  std::vector<int> pixels;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) pixels.push_back((x + 3 * y) % 256);
  }
  pixels.push_back(9);  // one more code that is never read
  CodeStream stream;
  EXPECT_EQ(
      Decode(SubBlocks(PutOnePixelCodes(stream, pixels, 8).Bytes()), Image(0, 0, 320, 200), 8),
      DecodeOutcome::kOffScreen);
  for (int i = 0; i < kVisibleBytes; ++i) {
    ASSERT_EQ(screen.memory[i], pixels[i])
        << "first difference at (" << i % 320 << ", " << i / 320 << ")";
  }
  EXPECT_EQ(Memory(kVisibleBytes, 1), std::vector<int>{kUntouched});
}

// A 10-wide image 250 rows high: the code that crosses from row 199 to row 200
// is drawn whole, its last pixel at offset 64000, and decoding stops there.
TEST_F(DecodeTest, ATallImageStopsAtTheEndOfTheCodeThatReachesRow200) {
  std::vector<int> first1997;
  for (int i = 0; i < 1997; ++i) first1997.push_back(1 + i % 200);
  CodeStream stream;
  PutOnePixelCodes(stream, first1997, 8);
  // Pixels 1997 and 1998 are 201 and 202, adding slot 258 = 201 202; code 258
  // then draws pixel 1999 (row 199's last) and pixel 2000 (row 200's first).
  stream.Put(256, 9).Put(201, 9).Put(202, 9).Put(258, 9);
  stream.Put(7, 9).Put(7, 9);  // never read; and no end code

  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 0, 10, 250), 8), DecodeOutcome::kOffScreen);
  EXPECT_EQ(screen.Pixel(6, 199), 1 + 1996 % 200);
  EXPECT_EQ(screen.Pixel(7, 199), 201);
  EXPECT_EQ(screen.Pixel(8, 199), 202);
  EXPECT_EQ(screen.Pixel(9, 199), 201);
  EXPECT_EQ(screen.Pixel(10, 199), kUntouched);
  EXPECT_EQ(Memory(kVisibleBytes, 2), (std::vector<int>{202, kUntouched}));
}

TEST_F(DecodeTest, InterlacedRowsComeInFourPasses) {
  std::vector<int> fileRows;
  for (int i = 0; i < 20; ++i) fileRows.push_back(i);
  CodeStream stream;
  PutOnePixelCodes(stream, fileRows, 5).Put(33, 6);
  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 10, 1, 20, true), 5),
            DecodeOutcome::kEndCode);
  const int screenRows[] = {10, 18, 26, 14, 22, 12, 16, 20, 24, 28,
                            11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(screen.Pixel(0, screenRows[k]), k) << "file row " << k;
  }
  EXPECT_EQ(screen.Pixel(0, 9), kUntouched);
  EXPECT_EQ(screen.Pixel(0, 30), kUntouched);
}

// Top 190, 20 rows: the first pass takes rows 190, 198 and 206, the second
// starts at 194. One code that draws rows 198 and 206 takes the cursor past
// row 199 and back up to 194; decoding still stops at its end.
TEST_F(DecodeTest, ACodeThatLeavesTheScreenAndComesBackStillStops) {
  CodeStream stream;
  stream.Put(256, 9).Put(5, 9);  // row 190
  stream.Put(258, 9);            // NextCode: 5 5, rows 198 and 206
  stream.Put(7, 9).Put(257, 9);  // row 194, then the end: never read
  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 190, 1, 20, true), 8),
            DecodeOutcome::kOffScreen);
  EXPECT_EQ(screen.Pixel(0, 190), 5);
  EXPECT_EQ(screen.Pixel(0, 198), 5);
  EXPECT_EQ(screen.memory[206 * kScreenWidth - kScreenMemoryBytes], 5);  // row 206 wraps
  EXPECT_EQ(screen.Pixel(0, 194), kUntouched);
}

TEST_F(DecodeTest, ATallInterlacedImageShowsOnlyItsFirstPass) {
  std::vector<int> fileRows;
  for (int i = 1; i <= 50; ++i) fileRows.push_back(i);
  CodeStream stream;
  PutOnePixelCodes(stream, fileRows, 6);  // no end code
  EXPECT_EQ(Decode(SubBlocks(stream.Bytes()), Image(0, 0, 1, 400, true), 6),
            DecodeOutcome::kOffScreen);
  for (int y = 0; y < 200; ++y) {
    const int expected = y % 8 == 0 ? 1 + y / 8 : kUntouched;
    EXPECT_EQ(screen.Pixel(0, y), expected) << "row " << y;
  }
  EXPECT_EQ(Memory(kVisibleBytes, 1), std::vector<int>{kUntouched});
}

}  // namespace
}  // namespace quorvane::testing
