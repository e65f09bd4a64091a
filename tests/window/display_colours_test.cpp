/*
 * Checks how 6-bit palette components become 8-bit ones, first one component at a time, then
 * through a whole 256-entry palette packed into 32-bit values.
 */
#include "machine/sdl/display_colours.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ExpandComponent, SpreadsSixBitsOverTheWholeByteRounded) {
  struct Case {
    int component, expected;
  };
  // v x 255 / 63: 1 -> 4.05, 21 -> 85, 31 -> 125.48, 32 -> 129.52, 42 -> 170.
  const Case cases[] = {{0, 0}, {1, 4}, {21, 85}, {31, 125}, {32, 130}, {42, 170}, {63, 255}};
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandComponent(static_cast<std::uint8_t>(c.component)), c.expected)
        << "component " << c.component;
  }
}

TEST(DisplayColours, PacksEachEntryAsOpaqueRedGreenBlue) {
  Palette palette{};
  palette[0] = {63, 0, 21};
  palette[255] = {1, 42, 63};
  const std::array<std::uint32_t, 256> colours = DisplayColours(palette);
  // 63, 0 and 21 expand to 0xFF, 0x00 and 0x55, under a top byte of 0xFF.
  EXPECT_EQ(colours[0], 0xFFFF0055u);
  // An entry left at zero still gets the opaque top byte.
  EXPECT_EQ(colours[1], 0xFF000000u);
  EXPECT_EQ(colours[255], 0xFF04AAFFu);
}

}  // namespace
}  // namespace quorvane
