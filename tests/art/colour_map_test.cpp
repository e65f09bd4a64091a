#include "art/colour_map.h"

#include <gtest/gtest.h>

namespace quorvane::art {
namespace {

int Brightness(const Rgb& colour) {
  return 3 * colour.red + 6 * colour.green + colour.blue;
}

TEST(SharedColourMap, TextIsWhiteOnBlack) {
  EXPECT_EQ(SharedColourMap()[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(SharedColourMap()[15], (Rgb{255, 255, 255}));
}

// Lines and text in entry 15 flip every glow level L to 15 - L where a sprite
// crosses them: a line through fire shows as fire of the opposite brightness.
TEST(SharedColourMap, GlowLevelsRunFromBlackToWhite) {
  for (int level = 1; level < 16; ++level) {
    EXPECT_GT(Brightness(SharedColourMap()[level]), Brightness(SharedColourMap()[level - 1]))
        << "level " << level;
  }
}

// A solid in front of a glow (fire, a shot, a line) is shown lit by it, never
// darkened and never recoloured away from itself.
TEST(SharedColourMap, GlowBehindASolidOnlyLightsIt) {
  const auto& map = SharedColourMap();
  for (int material = 1; material < 16; ++material) {
    const Rgb& bare = map[material * 16];
    for (int level = 1; level < 16; ++level) {
      const Rgb& lit = map[material * 16 + level];
      EXPECT_GE(lit.red, bare.red) << material << "/" << level;
      EXPECT_GE(lit.green, bare.green) << material << "/" << level;
      EXPECT_GE(lit.blue, bare.blue) << material << "/" << level;
    }
    EXPECT_NE(map[material * 16], map[0]) << "material " << material << " shows on black";
  }
}

}  // namespace
}  // namespace quorvane::art
