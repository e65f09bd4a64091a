/*
 * Checks the headers of the picture files as bytes on disk, without the game's loader. Each case
 * names a file with the size, interlacing and extension count expected of it, and both tests run
 * once per case. One compares the facts from ReadGifFacts with the case, the other compares the
 * file's colour map with that of main.gif.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/art/gif_facts.h"

namespace quorvane::testing {
namespace {

struct PictureCase {
  const char* name;
  int width;
  int height;
  bool interlaced;
  int extensions;
  friend void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }
};

// The splash fills the screen; each sheet is its sprite's rectangle plus the
// background row 0 and column 0.
constexpr PictureCase kPictures[] = {
    {"main.gif", 320, 200, true, 1},  {"player.gif", 101, 61, false, 0},
    {"bang.gif", 41, 41, false, 0},   {"evilbomb.gif", 131, 101, false, 0},
    {"bullet.gif", 41, 51, false, 0},
};

std::string PathOf(const char* name) {
  return std::string(QUORVANE_PICTURE_DIR) + "/" + name;
}

class PictureFileTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, HeadersStayWithinWhatTheGameReads) {
  const PictureCase& picture = GetParam();
  const GifFacts facts = ReadGifFacts(ReadWholeFile(PathOf(picture.name)));
  // Ends the test on a partial read, since the fields compared below could still hold their
  // defaults, such as width 0.
  ASSERT_TRUE(facts.complete) << picture.name << " has no image descriptor";
  EXPECT_EQ(facts.signature, "GIF87a");
  EXPECT_EQ(facts.reserved, 0);
  EXPECT_EQ(facts.colourMapEntries, 256);
  EXPECT_EQ(facts.background, 0);
  EXPECT_FALSE(facts.localColourMap);
  EXPECT_EQ(facts.left, 0);
  EXPECT_EQ(facts.top, 0);
  EXPECT_EQ(facts.width, picture.width);
  EXPECT_EQ(facts.height, picture.height);
  EXPECT_EQ(facts.interlaced, picture.interlaced);
  // Counts the extensions ahead of the image only, because ReadGifFacts stops at the first image
  // descriptor.
  EXPECT_EQ(static_cast<int>(facts.extensionLabels.size()), picture.extensions);
}

TEST_P(PictureFileTest, SharesTheSplashColourMap) {
  const GifFacts splash = ReadGifFacts(ReadWholeFile(PathOf("main.gif")));
  const GifFacts facts = ReadGifFacts(ReadWholeFile(PathOf(GetParam().name)));
  // Must end the test on failure: the iterators below reach 48 bytes into the map and would run
  // past a shorter one.
  ASSERT_EQ(splash.colourMap.size(), 768u);
  EXPECT_EQ(facts.colourMap, splash.colourMap);
  // Text is entry 15 on entry 0, through whichever picture was loaded last.
  const std::vector<std::uint8_t> black(splash.colourMap.begin(), splash.colourMap.begin() + 3);
  // At three bytes an entry, entry 15 takes bytes 45 to 47.
  const std::vector<std::uint8_t> white(splash.colourMap.begin() + 45,
                                        splash.colourMap.begin() + 48);
  EXPECT_EQ(black, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(white, (std::vector<std::uint8_t>{255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so main.gif becomes main.
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace quorvane::testing
