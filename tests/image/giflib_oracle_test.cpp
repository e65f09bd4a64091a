// Pictures decoded by giflib and by the loader must leave the same screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "image/memory_byte_source.h"
#include "image/show_gif.h"
#include "machine/program_end.h"
#include "tests/image/gif_corpus.h"
#include "tests/support/giflib_picture.h"
#include "tests/image/oracle_screen.h"
#include "tests/support/fake_host.h"
#include "tests/support/screen_match.h"
#include "machine/gif_writer/gif_encoder.h"

namespace quorvane::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Loads the bytes on a fresh machine and checks the screen against giflib's
// reading of them. A first image with a local colour map must be refused.
void ExpectLoaderAgreesWithGiflib(const Bytes& file, const std::string& what) {
  // An ASSERT failure below returns from this helper only, so the caller's loop goes on with the
  // next picture; the trace says which one failed.
  SCOPED_TRACE(what);
  std::string error;
  const auto picture = DecodeWithGiflib(file, &error);
  ASSERT_TRUE(picture) << "giflib: " << error;

  // A new host and machine for each picture, so no pixel, palette entry or message of an earlier
  // one can hide a difference.
  FakeHost host;
  Machine machine(host);
  MemoryByteSource source(file.data(), file.size());
  LzwState state;
  bool ended = false;
  // ShowGif reports a refusal by throwing ProgramEnd. It is caught here because for a local colour
  // map it is the expected result, and otherwise the text printed so far explains the failure.
  try {
    ShowGif(machine, source, state);
  } catch (const ProgramEnd&) {
    ended = true;
  }
  if (picture->localColourMap) {
    EXPECT_TRUE(ended);
    EXPECT_EQ(host.startupText, "Can't handle local colormaps.\n");
    return;
  }
  ASSERT_FALSE(ended) << host.startupText;
  EXPECT_TRUE(SameScreen(machine.screen, ExpectedScreen(*picture)));
}

// A picture of random size, place, map, background, extensions and
// interlacing, its pixels in runs of random lengths. The draws are fixed by
// the seed: the generator's raw outputs are used, no distributions.
gif::Picture RandomPicture(std::mt19937& random, std::string* description) {
  // Takes the remainder, so the results run from 0 to n - 1. Each call uses up one draw: adding,
  // dropping or reordering calls changes this picture and the later ones of the same seed.
  const auto below = [&random](unsigned n) { return static_cast<int>(random() % n); };
  gif::Picture picture;
  // A power of two from 2 to 256, the sizes a GIF map can have.
  const int mapEntries = 2 << below(8);
  for (int i = 0; i < mapEntries; ++i) {
    // The elements of a braced list are evaluated left to right, so the order of the draws is
    // fixed here, which it would not be for function arguments.
    picture.colourMap.push_back({static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random())});
  }
  picture.screenWidth = below(65536);
  picture.screenHeight = below(65536);
  picture.background = static_cast<std::uint8_t>(below(256));
  for (int i = below(3); i > 0; --i) {
    // Up to 599 bytes, each an image separator, which the loader must skip as data.
    picture.extensions.push_back({static_cast<std::uint8_t>(random()), Bytes(below(600), 0x2C)});
  }
  // One picture in four is at most 6 x 6, smaller than an interlacing group of 8 rows; the others
  // reach 400 x 260, beyond the 320 x 200 screen.
  const bool tiny = below(4) == 0;
  picture.width = 1 + (tiny ? below(6) : below(400));
  picture.height = 1 + (tiny ? below(6) : below(260));
  // From -40 to 359, and the top from -40 to 239, so pictures can hang over any edge or miss the
  // screen altogether.
  picture.left = below(400) - 40;
  picture.top = below(280) - 40;
  picture.interlaced = below(2) == 1;
  // Between 1 and 64. At 1 each run is a single pixel; long runs make the encoder repeat strings.
  const int longestRun = 1 << below(7);
  while (picture.pixels.size() < static_cast<std::size_t>(picture.width * picture.height)) {
    const auto value = static_cast<std::uint8_t>(below(static_cast<unsigned>(mapEntries)));
    picture.pixels.insert(picture.pixels.end(), 1 + below(static_cast<unsigned>(longestRun)),
                          value);
  }
  // The last run may go past the end of the picture; cut it to exactly width times height.
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  std::ostringstream text;
  text << picture.width << " x " << picture.height << " at (" << picture.left << ", " << picture.top
       << "), " << mapEntries << " colours" << (picture.interlaced ? ", interlaced" : "");
  *description = text.str();
  return picture;
}

// The parameter is the seed of one generator that serves all the pictures of a test, so picture 7
// can only be made again after pictures 0 to 6.
class EncoderPictures : public ::testing::TestWithParam<unsigned> {};

TEST_P(EncoderPictures, LoaderAgreesWithGiflib) {
  std::mt19937 random(GetParam());
  for (int i = 0; i < 40; ++i) {
    std::string description;
    const gif::Picture picture = RandomPicture(random, &description);
    ExpectLoaderAgreesWithGiflib(gif::EncodeGif87a(picture), "seed " + std::to_string(GetParam()) +
                                                                 ", picture " + std::to_string(i) +
                                                                 ": " + description);
  }
}

// The end of Range is not included: seeds 1 to 8, with 40 pictures each.
INSTANTIATE_TEST_SUITE_P(Seeds, EncoderPictures, ::testing::Range(1u, 9u));

// The size is checked first, as begin() + 6 would otherwise pass the end of a short file.
bool IsGif87a(const Bytes& file) {
  return file.size() >= 6 && std::string(file.begin(), file.begin() + 6) == "GIF87a";
}

// Every GIF87a file under the folders, in name order.
std::vector<std::string> Gif87aFiles(const std::vector<std::string>& folders) {
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    // With an error code, a folder that does not exist gives no files instead of an exception, and
    // an error on the way ends only that folder's walk.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_regular_file() && it->path().extension() == ".gif" &&
          IsGif87a(ReadWholeFile(it->path().string()))) {
        files.push_back(it->path().string());
      }
    }
  }
  // Directory iteration has no set order; sorting makes runs comparable.
  std::sort(files.begin(), files.end());
  return files;
}

using CorpusPictures = NeedsGifCorpus<>;

TEST_F(CorpusPictures, LoaderAgreesWithGiflib) {
  const std::vector<std::string> files = Gif87aFiles({kGifCorpus + "/real"});
  // A corpus folder that is present but holds too few pictures fails here, whereas an absent one
  // is skipped by the fixture.
  ASSERT_GE(files.size(), 7u) << "the picture corpus is missing";
  for (const std::string& path : files) ExpectLoaderAgreesWithGiflib(ReadWholeFile(path), path);
}

// Demo pictures that Debian packages ship (perl-tk, blt-demo).
TEST(PackagedPictures, LoaderAgreesWithGiflib) {
  const std::vector<std::string> files = Gif87aFiles(
      {"/usr/share/blt2.5/demos/images", "/usr/lib/x86_64-linux-gnu/perl5", "/usr/share/perl5/Tk"});
  if (files.empty()) GTEST_SKIP() << "perl-tk and blt-demo are not installed";
  for (const std::string& path : files) ExpectLoaderAgreesWithGiflib(ReadWholeFile(path), path);
}

}  // namespace
}  // namespace quorvane::testing
