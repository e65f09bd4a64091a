/*
 * Checks where PlacePicture puts the 320 x 200 picture in windows of several sizes. Each row gives
 * a window and two flags, and expects the largest rectangle of the wanted shape that fits, centred
 * so that the rest becomes bars.
 */
#include "machine/sdl/picture_placement.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct PlacementCase {
  const char* name;
  PixelSize window;
  Placement placement;
  PixelRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.name;
}

// The first flag stretches the picture to 4:3 instead of keeping square pixels, which give 320:200
// or 8:5; the second allows only whole numbers of window pixels per picture pixel.
constexpr Placement kStretched{true, false};
constexpr Placement kSquare{false, false};
constexpr Placement kStretchedWhole{true, true};
constexpr Placement kSquareWhole{false, true};

class PicturePlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(PicturePlacement, FitsAndCentresThePicture) {
  const PixelRect got = PlacePicture(GetParam().window, GetParam().placement);
  const PixelRect& want = GetParam().expected;
  EXPECT_EQ(got, want) << "got " << got.width << "x" << got.height << " at (" << got.x << ", "
                       << got.y << ")";
}

// A spare odd pixel goes to the right: 1000 - 933 leaves 67 columns, so the left bar is 33 wide
// and the right one 34.
INSTANTIATE_TEST_SUITE_P(
    FourToThree, PicturePlacement,
    testing::Values(
        PlacementCase{"DefaultWindowIsFilled", {960, 720}, kStretched, {0, 0, 960, 720}},
        PlacementCase{"SmallestWindow", {320, 240}, kStretched, {0, 0, 320, 240}},
        PlacementCase{"WideScreenHasSideBars", {1920, 1080}, kStretched, {240, 0, 1440, 1080}},
        PlacementCase{
            "TallWindowHasBarsAboveAndBelow", {800, 1000}, kStretched, {0, 200, 800, 600}},
        // 700 rows x 4/3 = 933.3 columns, rounded to 933.
        PlacementCase{"OddSizeRounds", {1000, 700}, kStretched, {33, 0, 933, 700}}));

INSTANTIATE_TEST_SUITE_P(
    SquarePixels, PicturePlacement,
    testing::Values(PlacementCase{"DefaultWindow", {960, 720}, kSquare, {0, 60, 960, 600}},
                    PlacementCase{"WideScreen", {1920, 1080}, kSquare, {96, 0, 1728, 1080}}));

// With stretching, rows per pixel are the columns times 1.2, rounded: in 1920 x 1080, four columns
// give 4.8, so 5 rows and 1280 x 1000, while five would need 6 x 200 = 1200 rows.
INSTANTIATE_TEST_SUITE_P(
    WholeNumberFactors, PicturePlacement,
    testing::Values(
        // Three columns a pixel would need four rows (3.6 rounded): 800 rows do not fit.
        PlacementCase{
            "DefaultWindowTakesTwoByTwo", {960, 720}, kStretchedWhole, {160, 160, 640, 400}},
        PlacementCase{
            "FiveBySixIsExactlyFourToThree", {1600, 1200}, kStretchedWhole, {0, 0, 1600, 1200}},
        PlacementCase{
            "FullHdTakesFourByFive", {1920, 1080}, kStretchedWhole, {320, 40, 1280, 1000}},
        PlacementCase{
            "SmallestWindowTakesOneByOne", {320, 240}, kStretchedWhole, {0, 20, 320, 200}},
        PlacementCase{"SquareDefaultWindow", {960, 720}, kSquareWhole, {0, 60, 960, 600}},
        PlacementCase{"SquareLimitedByHeight", {1000, 500}, kSquareWhole, {180, 50, 640, 400}}));

}  // namespace
}  // namespace quorvane
