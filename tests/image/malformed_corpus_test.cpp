// Malformed GIF87a files from public test suites, each with the outcome the
// loader must reach: its message or stop, and how much it drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/gif_header.h"
#include "image/lzw_decoder.h"
#include "image/memory_byte_source.h"
#include "image/show_gif.h"
#include "machine/program_end.h"
#include "tests/image/decode_fixture.h"
#include "tests/image/gif_corpus.h"
#include "tests/support/giflib_picture.h"
#include "tests/image/oracle_screen.h"
#include "tests/support/keys.h"
#include "tests/support/fake_host.h"
#include "tests/support/screen_match.h"
#include "tests/support/text_cells_check.h"

namespace quorvane::testing {
namespace {

Bytes Corpus(const std::string& name) {
  return ReadWholeFile(kGifCorpus + "/" + name);
}

// Loads the file on a fresh machine; a key is ready for a stop's key wait.
struct Load {
  explicit Load(const Bytes& file) {
    host.AnswerStop(keys::Char('k'));
    MemoryByteSource source(file.data(), file.size());
    LzwState state;
    try {
      ShowGif(machine, source, state);
    } catch (const ProgramEnd&) {
      ended = true;
    }
  }
  FakeHost host;
  Machine machine{host};
  bool ended = false;
};

// The decoder alone on the file's raster data, over untouched screen memory.
class MalformedRaster : public NeedsGifCorpus<DecodeTest> {
 protected:
  DecodeOutcome DecodeFile(const Bytes& file) {
    MemoryByteSource source(file.data(), file.size());
    GifHeader header;
    EXPECT_EQ(ReadGifHeader(source, header), HeaderOutcome::kImageFound);
    const DecodeOutcome outcome =
        DecodeRaster(*state, header.Image, header.MinimumCodeSize, source, screen);
    bytesRead = source.Position();
    return outcome;
  }
};

// Whole loads of the files on a fresh machine.
using MalformedCorpus = NeedsGifCorpus<>;

// The first 160 bytes of treescap.gif (40 x 40, 16 colours): the first data
// sub-block announces 254 bytes but 87 are left. They hold the codes of the
// first 422 pixels; the code that the file's end cuts reads as 1, its missing
// bits 0; the zero bytes up to the announced 254 are 163 codes of 0; then the
// length byte past the end reads 0 while codes are still wanted.
TEST_F(MalformedRaster, CutOffMidStreamDrawsWhatThereIsThenStops) {
  const Bytes file = Corpus("malformed/cve-2005-2974-partial-treescap.gif");
  ASSERT_EQ(file.size(), 160u);
  std::string error;
  const auto whole = DecodeWithGiflib(Corpus("real/treescap.gif"), &error);
  ASSERT_TRUE(whole) << error;

  EXPECT_EQ(DecodeFile(file), DecodeOutcome::kDataExhausted);
  const auto at = [&](int i) { return screen.memory[(i / 40) * kScreenWidth + i % 40]; };
  for (int i = 0; i < 422; ++i) {
    ASSERT_EQ(at(i), whole->rows[i]) << "first difference at (" << i % 40 << ", " << i / 40 << ")";
  }
  EXPECT_EQ(at(422), 1);
  for (int i = 423; i < 586; ++i) ASSERT_EQ(at(i), 0) << "pixel " << i;
  EXPECT_EQ(at(586), kUntouched);

  const Load load(file);
  EXPECT_TRUE(load.ended);
  EXPECT_TRUE(CellsShow(load.machine.screen, 2, 1, "Illegal function call in module QUORVANE"));
  EXPECT_TRUE(CellsShow(load.machine.screen, 3, 1, " at address 1F3A:2F6A"));
  EXPECT_EQ(load.host.restores, 1);
}

// treescap.gif with an image height of 0: rows are counted only to stop past
// row 199, so its 1600 pixels fill the 40 rows that treescap.gif shows.
TEST_F(MalformedCorpus, ZeroHeightDrawsTheWholePictureAnyway) {
  std::string error;
  const auto treescap = DecodeWithGiflib(Corpus("real/treescap.gif"), &error);
  ASSERT_TRUE(treescap) << error;
  const Load load(Corpus("malformed/cve-2019-15133-zero-height-treescap.gif"));
  EXPECT_FALSE(load.ended);
  EXPECT_TRUE(SameScreen(load.machine.screen, ExpectedScreen(*treescap)));
}

// A graphic control extension is skipped like any other; decoding stops at the
// end code, so the data after it, with no terminator and no trailer, is never read.
TEST_F(MalformedRaster, DataAfterTheEndCodeIsNeverRead) {
  const Bytes file = Corpus("malformed/data-after-end-code.gif");
  EXPECT_EQ(DecodeFile(file), DecodeOutcome::kEndCode);
  EXPECT_LT(bytesRead, file.size());

  std::string error;
  const auto picture = DecodeWithGiflib(file, &error);
  ASSERT_TRUE(picture) << error;
  const Load load(file);
  EXPECT_FALSE(load.ended);
  EXPECT_TRUE(SameScreen(load.machine.screen, ExpectedScreen(*picture)));
}

struct RefusedCase {
  const char* file;
  const char* message;
};

// Both are refused before the mode switch: the line goes to the text screen.
TEST_F(MalformedCorpus, RefusedFilesPrintTheirLine) {
  const RefusedCase cases[] = {
      // No global map; two extensions, then an image with a local map.
      {"malformed/local-colour-map.gif", "Can't handle local colormaps.\n"},
      // Screen 185 x 0, flags 0x7F, background 0xBE, and a reserved byte of 0xC9.
      {"malformed/small-codesize.gif", "Bad screen descriptor.\n"},
  };
  for (const RefusedCase& c : cases) {
    const Load load(Corpus(c.file));
    EXPECT_TRUE(load.ended) << c.file;
    EXPECT_EQ(load.host.startupText, c.message) << c.file;
    EXPECT_FALSE(load.machine.screen.graphicsMode) << c.file;
  }
}

}  // namespace
}  // namespace quorvane::testing
