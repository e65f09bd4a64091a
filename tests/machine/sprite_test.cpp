/*
 * Checks capturing sprites from a screen and drawing them by XOR against screens filled with known
 * byte patterns. PatternSprite paints its pattern on a second screen and captures it from there,
 * so the drawing tests rest on CaptureFrom as well. Each drawing test copies the screen beforehand
 * and compares single pixels or the whole memory with that copy.
 */
#include "machine/sprite.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorvane {
namespace {

Screen PatternedScreen() {
  Screen screen;
  EnterGraphicsMode(screen);
  for (int i = 0; i < kVisibleBytes; ++i) screen.memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return screen;
}

// A sprite of width x height whose pixel (i, j) is (i + 2j) mod 256, with a
// zero in its top-left corner.
Sprite PatternSprite(int width, int height, std::size_t capacity) {
  Screen source;
  EnterGraphicsMode(source);
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) source.memory[j * kScreenWidth + i] = (i + 2 * j) & 0xFF;
  }
  Sprite sprite(capacity);
  // The capacity must cover width * height + 4 bytes. ASSERT_TRUE would not compile here, because
  // it returns without a value from a function that returns a Sprite.
  EXPECT_TRUE(sprite.CaptureFrom(source, 0, 0, width, height));
  return sprite;
}

TEST(Sprite, StoredFormHoldsTheWidthInBitsTheHeightAndTheRows) {
  Screen screen = PatternedScreen();
  Sprite sprite(12000);
  ASSERT_TRUE(sprite.CaptureFrom(screen, 1, 1, 100, 60));
  const auto& stored = sprite.StoredForm();
  // The header words are stored low byte first: 800 = 3 * 256 + 32, so the first two bytes are 32
  // and 3.
  EXPECT_EQ(stored[0] | (stored[1] << 8), 800);  // 100 pixels x 8 bits
  EXPECT_EQ(stored[2] | (stored[3] << 8), 60);
  EXPECT_EQ(sprite.Width(), 100);
  EXPECT_EQ(sprite.Height(), 60);
  EXPECT_EQ(stored[4], screen.Pixel(1, 1));
  EXPECT_EQ(stored[4 + 99], screen.Pixel(100, 1));
  EXPECT_EQ(stored[4 + 100], screen.Pixel(1, 2));
  EXPECT_EQ(stored[4 + 100 * 60 - 1], screen.Pixel(100, 60));
}

TEST(Sprite, CaptureBeyondTheCapacityStoresNothing) {
  Screen screen = PatternedScreen();
  // 4 header bytes and 100 * 60 pixels make 6004, the least capacity that works.
  Sprite exact(6004);
  EXPECT_TRUE(exact.CaptureFrom(screen, 1, 1, 100, 60));
  Sprite tooSmall(6003);
  EXPECT_FALSE(tooSmall.CaptureFrom(screen, 1, 1, 100, 60));
  for (std::uint8_t byte : tooSmall.StoredForm()) ASSERT_EQ(byte, 0);
}

TEST(SpriteXor, DrawingTwiceRestoresEveryPixelAlsoUnderOverlappingSprites) {
  Screen screen = PatternedScreen();
  const Screen before = screen;
  const Sprite bomb = PatternSprite(130, 100, 16000);
  const Sprite shot = PatternSprite(40, 50, 8000);

  XorSpriteClipped(screen, bomb, 190, 100);
  XorSpriteClipped(screen, shot, 200, 120);  // overlaps the bomb
  // Without this check, drawing that did nothing would pass the final comparison.
  EXPECT_NE(screen.memory, before.memory);
  // XOR undoes itself in whatever order it is applied, so the sprite drawn first may also be
  // erased first.
  XorSpriteClipped(screen, bomb, 190, 100);  // erased in the other order
  XorSpriteClipped(screen, shot, 200, 120);
  EXPECT_EQ(screen.memory, before.memory);
}

TEST(SpriteXor, ZeroBytesLeaveThePixelAndOtherBytesCombine) {
  Screen screen = PatternedScreen();
  const Screen before = screen;
  const Sprite sprite = PatternSprite(4, 3, 64);
  XorSpriteClipped(screen, sprite, 10, 20);
  EXPECT_EQ(screen.Pixel(10, 20), before.Pixel(10, 20));  // sprite byte 0
  // Sprite pixel (3, 2) holds 3 + 2 * 2 = 7.
  EXPECT_EQ(screen.Pixel(13, 22), before.Pixel(13, 22) ^ 7);
  EXPECT_EQ(screen.Pixel(14, 22), before.Pixel(14, 22));  // outside the sprite
}

struct FitCase {
  int x, y;
  bool fits;
};

TEST(SpriteFitsAt, TheWholeRectangleMustLieOnTheScreen) {
  const Sprite bomb = PatternSprite(130, 100, 16000);
  // 190 + 130 = 320 and 100 + 100 = 200, so (190, 100) is the last place that fits on both axes.
  const FitCase cases[] = {
      {190, 100, true}, {0, 0, true},   {191, 100, false}, {190, 101, false},
      {-1, 0, false},   {0, -1, false}, {189, 99, true},   {-32768, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpriteFitsAt(bomb, c.x, c.y), c.fits) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(SpriteXor, ClippedDrawingDropsOnlyThePixelsOffTheScreen) {
  Screen screen = PatternedScreen();
  const Screen before = screen;
  const Sprite bang = PatternSprite(40, 40, 2800);
  XorSpriteClipped(screen, bang, -20, -10);
  // Sprite pixel (i, j) lands on (i - 20, j - 10).
  EXPECT_EQ(screen.Pixel(0, 0), before.Pixel(0, 0) ^ ((20 + 2 * 10) & 0xFF));
  EXPECT_EQ(screen.Pixel(19, 29), before.Pixel(19, 29) ^ ((39 + 2 * 39) & 0xFF));
  // The visible part covers screen columns 0 to 19 and rows 0 to 29; these two pixels lie just
  // past it.
  EXPECT_EQ(screen.Pixel(20, 0), before.Pixel(20, 0));
  EXPECT_EQ(screen.Pixel(0, 30), before.Pixel(0, 30));
  // The last row of the screen memory's other end is untouched.
  for (int i = kVisibleBytes; i < kScreenMemoryBytes; ++i) ASSERT_EQ(screen.memory[i], 0);
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

TEST(SpriteXor, ASpriteWhollyOffTheScreenChangesNothing) {
  const Sprite bang = PatternSprite(40, 40, 2800);
  // Four places touch a screen edge from outside, such as x = -40, where the last column lands on
  // -1; the others lie far off.
  const std::pair<int, int> places[] = {{320, 0}, {5000, 10},     {-40, 0}, {-32768, -32768},
                                        {0, 200}, {32767, 32767}, {10, -40}};
  for (const auto& [x, y] : places) {
    Screen screen = PatternedScreen();
    const Screen before = screen;
    XorSpriteClipped(screen, bang, x, y);
    EXPECT_EQ(screen.memory, before.memory) << "(" << x << ", " << y << ")";
  }
}

}  // namespace
}  // namespace quorvane
