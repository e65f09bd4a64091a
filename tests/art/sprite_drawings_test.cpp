// What a player sees of each sprite: where it is, and how it mixes with the
// others when play draws it by exclusive or.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "art/canvas.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

struct Bounds {
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  int count = 0;
};

Bounds DrawnBounds(const Canvas& sprite) {
  Bounds bounds;
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      if (sprite.At(x, y) == 0) continue;
      bounds.left = std::min(bounds.left, x);
      bounds.right = std::max(bounds.right, x);
      bounds.top = std::min(bounds.top, y);
      bounds.bottom = std::max(bounds.bottom, y);
      ++bounds.count;
    }
  }
  return bounds;
}

int RightmostDrawn(const Canvas& sprite, int row) {
  for (int x = sprite.Width() - 1; x >= 0; --x) {
    if (sprite.At(x, row) != 0) return x;
  }
  return -1;
}

struct LayerCase {
  const char* name;
  std::function<Canvas()> draw;
  // Which solid materials (the high four bits) the sprite may use; a mask
  // over the 16 values, bit 0 being the glow layer.
  unsigned allowedMaterials;
  friend void PrintTo(const LayerCase& layer, std::ostream* out) { *out << layer.name; }
};

// Explosions and shots stay on the glow layer: the explosion images are never
// erased and pile up, and only glow mixed with glow stays fire. The bomb keeps
// to materials 1 to 7, so that overlapping bombs mix into bomb colours; the
// craft to 8 to 15, so that it still shows through a bomb that passes over it.
const LayerCase kLayers[] = {
    {"bang", DrawBang, 0x0001},
    {"bolt", DrawBolt, 0x0001},
    {"bomb", DrawBomb, 0x00FF},
    {"craft", DrawCraft, 0xFF01},
};

class SpriteLayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(SpriteLayerTest, UsesOnlyItsOwnPartOfTheColourMap) {
  const Canvas sprite = GetParam().draw();
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      const int material = sprite.At(x, y) >> 4;
      ASSERT_TRUE((GetParam().allowedMaterials >> material) & 1)
          << GetParam().name << " pixel (" << x << ", " << y << ") is index "
          << int{sprite.At(x, y)};
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteLayerTest, ::testing::ValuesIn(kLayers),
                         [](const auto& info) { return std::string(info.param.name); });

// A shot's first image is drawn at column 105 when the craft is at column 30,
// so its centre (column 125) is column 95 of the craft's image; shot 1 starts
// 24 rows below the craft's top and shot 2 9 rows, their centres 25 rows lower.
TEST(CraftDrawing, EachGunEndsWhereItsShotIsCentred) {
  const Canvas craft = DrawCraft();
  for (const int row : {49, 34}) {
    const int muzzle = RightmostDrawn(craft, row);
    EXPECT_GE(muzzle, 95) << "gun at row " << row;
    EXPECT_LE(muzzle, 98) << "gun at row " << row;
    // A barrel a few rows thick: four rows off, only the hull reaches out.
    EXPECT_LT(RightmostDrawn(craft, row - 4), 92) << "above the gun at row " << row;
    EXPECT_LT(RightmostDrawn(craft, row + 4), 92) << "below the gun at row " << row;
  }
}

TEST(CraftDrawing, LeavesRoomAboveAndBelowForItsBand) {
  const Bounds bounds = DrawnBounds(DrawCraft());
  EXPECT_GT(bounds.count, 100 * 60 / 4);
  EXPECT_LE(bounds.left, 2);
  EXPECT_GE(bounds.top, 1);
  EXPECT_LE(bounds.bottom, 58);
}

// A bomb is hit when a shot's centre lies inside its whole 130 x 100 image,
// so the drawing reaches every edge of it.
TEST(BombDrawing, FillsTheBoxInWhichItCanBeHit) {
  const Bounds bounds = DrawnBounds(DrawBomb());
  EXPECT_LE(bounds.left, 2);
  EXPECT_LE(bounds.top, 2);
  EXPECT_GE(bounds.right, 127);
  EXPECT_GE(bounds.bottom, 97);
  EXPECT_GT(bounds.count, 130 * 100 / 2);
}

// The shot hits with its image's centre, column 20 and row 25.
TEST(BoltDrawing, IsCentredOnThePointThatHits) {
  const Canvas bolt = DrawBolt();
  const Bounds bounds = DrawnBounds(bolt);
  EXPECT_EQ(bounds.left + bounds.right, 2 * 20);
  EXPECT_EQ(bounds.top + bounds.bottom, 2 * 25);
  EXPECT_EQ(bolt.At(20, 25), 15) << "the hitting point is white hot";
}

TEST(BangDrawing, IsABurstAroundTheMiddleOfItsImage) {
  const Bounds bounds = DrawnBounds(DrawBang());
  EXPECT_GT(bounds.count, 40 * 40 / 6);
  EXPECT_NEAR((bounds.left + bounds.right) / 2.0, 19.5, 2);
  EXPECT_NEAR((bounds.top + bounds.bottom) / 2.0, 19.5, 2);
  EXPECT_EQ(DrawBang().At(20, 20), 15) << "white hot in the middle";
}

}  // namespace
}  // namespace quorvane::art
