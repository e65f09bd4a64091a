#include "machine/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quorvane {
namespace {

constexpr std::uint32_t kBlack = 0xB1ACB1AC;
constexpr std::uint32_t kUntouched = 0x5E5E5E5E;
constexpr int kPaddingPixels = 3;  // rows end in unused pixels, as window surfaces may

// Colour i is i itself, so a window pixel tells the palette index it shows.
std::array<std::uint32_t, 256> IdentityColours() {
  std::array<std::uint32_t, 256> colours{};
  std::iota(colours.begin(), colours.end(), 0u);
  return colours;
}

class Window {
 public:
  Window(int width, int height)
      : size_{width, height},
        pixels_(static_cast<std::size_t>((width + kPaddingPixels) * height), kUntouched) {}

  PixelBuffer Buffer() {
    return {reinterpret_cast<std::uint8_t*>(pixels_.data()),
            (size_.width + kPaddingPixels) * static_cast<int>(sizeof(std::uint32_t)), size_};
  }
  std::uint32_t At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * (size_.width + kPaddingPixels) + x)];
  }
  // True when no padding pixel was written.
  bool PaddingUntouched() const {
    for (int y = 0; y < size_.height; ++y) {
      for (int x = size_.width; x < size_.width + kPaddingPixels; ++x) {
        if (At(x, y) != kUntouched) return false;
      }
    }
    return true;
  }

 private:
  PixelSize size_;
  std::vector<std::uint32_t> pixels_;
};

// Every pixel holds its row number.
Picture RowNumbers() {
  Picture picture;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      picture.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(y);
  }
  return picture;
}

// Every pixel holds its column number, modulo 256.
Picture ColumnNumbers() {
  Picture picture;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      picture.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(x);
  }
  return picture;
}

TEST(ScalePicture, At720RowsEveryFivePictureRowsTake4343And4WindowRows) {
  Window window(960, 720);
  ScalePicture(RowNumbers(), IdentityColours(), kBlack, {0, 0, 960, 720}, window.Buffer());
  // 200 rows into 720 is 3.6 a row: within each 18 window rows the five
  // picture rows take 4, 3, 4, 3 and 4 rows.
  constexpr int kPattern[18] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
  for (int y = 0; y < 720; ++y) {
    const std::uint32_t expected = static_cast<std::uint32_t>(5 * (y / 18) + kPattern[y % 18]);
    for (const int x : {0, 479, 959}) {
      ASSERT_EQ(window.At(x, y), expected) << "window pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_TRUE(window.PaddingUntouched());
}

TEST(ScalePicture, At960ColumnsEveryPictureColumnIsThreeWide) {
  Window window(960, 720);
  ScalePicture(ColumnNumbers(), IdentityColours(), kBlack, {0, 0, 960, 720}, window.Buffer());
  for (int x = 0; x < 960; ++x) {
    const std::uint32_t expected = static_cast<std::uint32_t>((x / 3) & 0xFF);
    for (const int y : {0, 400, 719}) {
      ASSERT_EQ(window.At(x, y), expected) << "window pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(ScalePicture, PaintsTheBarsAroundThePlaceBlack) {
  Window window(960, 720);
  ScalePicture(RowNumbers(), IdentityColours(), kBlack, {0, 60, 960, 600}, window.Buffer());
  EXPECT_EQ(window.At(0, 59), kBlack);
  EXPECT_EQ(window.At(959, 0), kBlack);
  EXPECT_EQ(window.At(0, 60), 0u);
  EXPECT_EQ(window.At(0, 62), 0u);
  EXPECT_EQ(window.At(0, 63), 1u);
  EXPECT_EQ(window.At(959, 659), 199u);
  EXPECT_EQ(window.At(959, 660), kBlack);
  EXPECT_EQ(window.At(500, 719), kBlack);

  Window sideBars(1000, 700);
  ScalePicture(ColumnNumbers(), IdentityColours(), kBlack, {33, 0, 933, 700}, sideBars.Buffer());
  EXPECT_EQ(sideBars.At(32, 350), kBlack);
  EXPECT_EQ(sideBars.At(33, 350), 0u);
  EXPECT_EQ(sideBars.At(965, 350), 319u & 0xFF);
  EXPECT_EQ(sideBars.At(966, 350), kBlack);
  EXPECT_TRUE(sideBars.PaddingUntouched());
}

TEST(ScalePicture, CutsAwayWhatLiesOutsideTheWindow) {
  // Twice the size, shifted half a picture left: the window shows the right
  // half of the picture's top half.
  Window window(320, 200);
  const PixelRect place{-320, 0, 640, 400};
  ScalePicture(ColumnNumbers(), IdentityColours(), kBlack, place, window.Buffer());
  EXPECT_EQ(window.At(0, 0), 160u);
  EXPECT_EQ(window.At(1, 0), 160u);
  EXPECT_EQ(window.At(2, 0), 161u);
  EXPECT_EQ(window.At(319, 199), 319u & 0xFF);
  ScalePicture(RowNumbers(), IdentityColours(), kBlack, place, window.Buffer());
  EXPECT_EQ(window.At(0, 0), 0u);
  EXPECT_EQ(window.At(0, 199), 99u);
  EXPECT_TRUE(window.PaddingUntouched());
}

}  // namespace
}  // namespace quorvane
