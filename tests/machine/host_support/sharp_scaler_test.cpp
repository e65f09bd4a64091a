#include "machine/host_support/sharp_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/scaled_picture_reference.h"

namespace quorvane {
namespace {

using testing::ScaledPictureReference;

constexpr std::uint32_t kBlack = 0xB1ACB1AC;
constexpr std::uint32_t kUntouched = 0x5E5E5E5E;
constexpr int kPaddingPixels = 3;  // rows end in unused pixels, as window surfaces may

using PictureBytes = std::vector<std::uint8_t>;

// A window's pixels, with unused pixels at the end of each row.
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
  bool PaddingUntouched() const {
    for (int y = 0; y < size_.height; ++y) {
      for (int x = size_.width; x < size_.width + kPaddingPixels; ++x) {
        if (At(x, y) != kUntouched) return false;
      }
    }
    return true;
  }
  PixelSize Size() const { return size_; }

 private:
  PixelSize size_;
  std::vector<std::uint32_t> pixels_;
};

// Random indices into random colours, every byte of each colour random. With
// `alikeRows`, a row is often the row above again, or that row with one
// pixel changed, as rows of a plain background are.
struct RandomPicture {
  RandomPicture(unsigned seed, bool alikeRows) : pixels(kVisibleBytes) {
    std::mt19937 random(seed);
    for (std::uint32_t& colour : colours) colour = static_cast<std::uint32_t>(random());
    for (std::uint8_t& pixel : pixels) pixel = static_cast<std::uint8_t>(random());
    for (int y = 1; alikeRows && y < kScreenHeight; ++y) {
      const unsigned kind = random() % 3;
      if (kind == 2) continue;
      std::copy_n(pixels.begin() + (y - 1) * kScreenWidth, kScreenWidth,
                  pixels.begin() + y * kScreenWidth);
      if (kind == 1)
        pixels[static_cast<std::size_t>(y * kScreenWidth) + random() % kScreenWidth] ^= 1;
    }
  }
  PictureBytes pixels;
  std::array<std::uint32_t, 256> colours{};
};

// Colour i is i in every channel.
std::array<std::uint32_t, 256> GreyColours() {
  std::array<std::uint32_t, 256> colours{};
  for (std::uint32_t i = 0; i < 256; ++i) colours[i] = i * 0x01010101u;
  return colours;
}

// Compares every window pixel with the reference for the place: sharp inside
// it, black outside.
::testing::AssertionResult MatchesReference(const Window& window, const PixelRect& place,
                                            const RandomPicture& picture, bool alsoNearest) {
  const ScaledPictureReference reference(place.width, place.height);
  for (int y = 0; y < window.Size().height; ++y) {
    for (int x = 0; x < window.Size().width; ++x) {
      const int px = x - place.x, py = y - place.y;
      const bool inside = px >= 0 && px < place.width && py >= 0 && py < place.height;
      const std::uint32_t expected =
          inside ? reference.Sharp(picture.pixels.data(), picture.colours, px, py) : kBlack;
      if (window.At(x, y) != expected) {
        return ::testing::AssertionFailure()
               << std::hex << "window pixel (" << std::dec << x << ", " << y << ") is " << std::hex
               << window.At(x, y) << ", the reference " << expected;
      }
      if (inside && alsoNearest &&
          expected != reference.Nearest(picture.pixels.data(), picture.colours, px, py)) {
        return ::testing::AssertionFailure()
               << "window pixel (" << x << ", " << y << ") differs from nearest neighbour";
      }
    }
  }
  if (!window.PaddingUntouched()) return ::testing::AssertionFailure() << "padding written";
  return ::testing::AssertionSuccess();
}

TEST(SharpScaler, MatchesTheAreaMeanWorkedOutTheSlowWay) {
  struct Case {
    PixelSize window;
    PixelRect place;
    bool wholeFactors;  // then it is nearest neighbour as well
  };
  const Case cases[] = {
      {{320, 200}, {0, 0, 320, 200}, true},
      {{640, 400}, {0, 0, 640, 400}, true},
      {{960, 720}, {160, 160, 640, 400}, true},  // --integer in a 960 x 720 window
      {{1600, 1200}, {0, 0, 1600, 1200}, true},  // 5 x 6 at 4:3
      {{960, 720}, {0, 0, 960, 720}, false},     // 3 x 3.6
      {{1000, 750}, {0, 0, 1000, 750}, false},
      {{1280, 960}, {0, 0, 1280, 960}, false},
      {{1920, 1080}, {240, 0, 1440, 1080}, false},
      {{997, 613}, {0, 0, 997, 613}, false},  // odd sizes
      {{321, 241}, {0, 0, 321, 241}, false},
      {{641, 401}, {0, 0, 641, 401}, false},
      {{333, 277}, {5, 3, 321, 257}, false},         // a place inside a larger window
      {{200, 150}, {0, 0, 200, 150}, false},         // smaller than the picture
      {{37, 23}, {0, 0, 37, 23}, false},             // several picture pixels in every window pixel
      {{500, 400}, {-250, -100, 1000, 750}, false},  // cut away on the left and at the top
      {{500, 400}, {0, 0, 1000, 750}, false},        // cut away on the right and at the bottom
      {{300, 200}, {300, 0, 640, 400}, true},        // wholly outside: all black
      {{300, 200}, {0, -400, 640, 400}, true},
  };
  // One scaler for all of them: a new size must not reuse the last one's spans.
  SharpScaler scaler;
  unsigned seed = 1;
  for (const Case& c : cases) {
    for (const bool alikeRows : {false, true}) {
      const RandomPicture picture(seed++, alikeRows);
      Window window(c.window.width, c.window.height);
      scaler.Scale(picture.pixels.data(), picture.colours, kBlack, c.place, window.Buffer());
      EXPECT_TRUE(MatchesReference(window, c.place, picture, c.wholeFactors))
          << c.place.width << " x " << c.place.height << " at (" << c.place.x << ", " << c.place.y
          << ") in " << c.window.width << " x " << c.window.height
          << (alikeRows ? ", rows alike" : "");
    }
  }
}

TEST(SharpScaler, RoundsEachChannelToTheNearestLevelAndAHalfUp) {
  // At 480 x 300 every picture pixel is 1.5 window pixels each way: window
  // pixel (1, 1) covers a quarter of picture pixels (0, 0), (1, 0), (0, 1) and
  // (1, 1); window pixel (1, 0) half of (0, 0) and (1, 0), and (0, 1) half of
  // (0, 0) and (0, 1); window pixel (0, 0) lies wholly inside (0, 0).
  struct Case {
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight;
    std::uint32_t quarters, halvesAcross, halvesDown, inside;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 1, 1, 1, 1},              // 0.5 -> 1
      {1, 0, 0, 0, 0, 1, 1, 1},              // 0.25 -> 0
      {2, 0, 0, 0, 1, 1, 1, 2},              // 0.5 -> 1, 1 -> 1
      {1, 1, 1, 0, 1, 1, 1, 1},              // 0.75 -> 1
      {255, 0, 0, 0, 64, 128, 128, 255},     // 63.75 -> 64, 127.5 -> 128
      {0, 255, 255, 255, 191, 128, 128, 0},  // 191.25 -> 191
      {10, 20, 30, 41, 25, 15, 20, 10},      // 25.25 -> 25
      {3, 0, 0, 0, 1, 2, 2, 3},              // 0.75 -> 1, 1.5 -> 2
      {0, 3, 1, 0, 1, 2, 1, 0},              // 1, 1.5 -> 2, 0.5 -> 1
  };
  SharpScaler scaler;
  for (const Case& c : cases) {
    PictureBytes picture(kVisibleBytes, 0);
    picture[0] = c.topLeft;
    picture[1] = c.topRight;
    picture[kScreenWidth] = c.bottomLeft;
    picture[kScreenWidth + 1] = c.bottomRight;
    Window window(480, 300);
    scaler.Scale(picture.data(), GreyColours(), kBlack, {0, 0, 480, 300}, window.Buffer());
    const auto show = [&] {
      return ::testing::Message() << int{c.topLeft} << " " << int{c.topRight} << " / "
                                  << int{c.bottomLeft} << " " << int{c.bottomRight};
    };
    EXPECT_EQ(window.At(1, 1), c.quarters * 0x01010101u) << show();
    EXPECT_EQ(window.At(1, 0), c.halvesAcross * 0x01010101u) << show();
    EXPECT_EQ(window.At(0, 1), c.halvesDown * 0x01010101u) << show();
    EXPECT_EQ(window.At(0, 0), c.inside * 0x01010101u) << show();
  }
}

TEST(SharpScaler, OneLitPixelSpreadsOverTheWindowPixelsItPartlyCovers) {
  // At 960 x 720 picture pixel (5, 7) is window columns 15 to 17 and rows
  // [25.2, 28.8): rows 25 and 28 are 0.8 covered, 26 and 27 wholly.
  PictureBytes picture(kVisibleBytes, 0);
  picture[7 * kScreenWidth + 5] = 255;
  Window window(960, 720);
  SharpScaler scaler;
  scaler.Scale(picture.data(), GreyColours(), kBlack, {0, 0, 960, 720}, window.Buffer());
  for (int y = 20; y < 34; ++y) {
    for (int x = 10; x < 23; ++x) {
      std::uint32_t expected = 0;
      if (x >= 15 && x <= 17) {
        if (y == 25 || y == 28) expected = 204;
        if (y == 26 || y == 27) expected = 255;
      }
      EXPECT_EQ(window.At(x, y), expected * 0x01010101u) << "(" << x << ", " << y << ")";
    }
  }

  // At 1000 x 750 it is columns [15.625, 18.75) and rows [26.25, 30): the
  // corner pixel (15, 26) is 0.375 x 0.75 covered: 71.7 -> 72.
  Window wider(1000, 750);
  scaler.Scale(picture.data(), GreyColours(), kBlack, {0, 0, 1000, 750}, wider.Buffer());
  EXPECT_EQ(wider.At(15, 26), 72 * 0x01010101u);
  EXPECT_EQ(wider.At(16, 26), 191 * 0x01010101u);  // 0.75: 191.25
  EXPECT_EQ(wider.At(18, 27), 191 * 0x01010101u);  // 0.75 wide, whole row
  EXPECT_EQ(wider.At(17, 29), 255 * 0x01010101u);
  EXPECT_EQ(wider.At(17, 30), 0u);
  EXPECT_EQ(wider.At(14, 27), 0u);
}

TEST(SharpScaler, OneWindowPixelShowsTheMeanOfTheWholePicture) {
  struct Case {
    int litRows;  // rows from the top at 255, the rest 0
    std::uint32_t mean;
  };
  const Case cases[] = {{0, 0}, {100, 128}, {1, 1}, {199, 254}, {200, 255}};  // 127.5, 1.275, 253.7
  SharpScaler scaler;
  for (const Case& c : cases) {
    PictureBytes picture(kVisibleBytes, 0);
    std::fill_n(picture.begin(), c.litRows * kScreenWidth, std::uint8_t{255});
    Window window(1, 1);
    scaler.Scale(picture.data(), GreyColours(), kBlack, {0, 0, 1, 1}, window.Buffer());
    EXPECT_EQ(window.At(0, 0), c.mean * 0x01010101u) << c.litRows << " rows lit";
  }
}

}  // namespace
}  // namespace quorvane
