#include "machine/sdl/display_colours.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DisplayColours, PacksEachEntryAsOpaqueRedGreenBlue) {
  Palette palette{};
  // 63 is 255, 21 is 85, 42 is 170, 1 is 4 (1 x 255 / 63 = 4.05); the nearest
  // whole level wins: 31 is 125 (125.48), 32 is 130 (129.52), 62 is 251 (250.95).
  palette[0] = {63, 0, 21};
  palette[1] = {31, 32, 62};
  palette[255] = {1, 42, 63};
  const std::array<std::uint32_t, 256> colours = DisplayColours(palette);
  EXPECT_EQ(colours[0], 0xFFFF0055u);
  EXPECT_EQ(colours[1], 0xFF7D82FBu);
  EXPECT_EQ(colours[2], 0xFF000000u);
  EXPECT_EQ(colours[255], 0xFF04AAFFu);
}

}  // namespace
}  // namespace quorvane
