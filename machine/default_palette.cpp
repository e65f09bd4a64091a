/*
 * Computes a 256-entry colour table on the first request and hands out that same read-only table
 * from then on. It is filled from the front: fixed colours, then greys, then rings made by pairing
 * a few brightness levels with one shared walk round the hues. Callers get a reference to a
 * static, so it stays valid for the whole run.
 */
#include "machine/default_palette.h"

namespace quorvane {
namespace {

Palette BuildDefaultPalette() {
  // Zeroing here is what makes the entries that no loop reaches black.
  Palette palette{};
  static constexpr std::uint8_t kColours[16][3] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  static constexpr std::uint8_t kGreys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                              28, 32, 36, 40, 45, 50, 56, 63};
  // Each row holds one ring's five levels, which the step table indexes, so step numbers must stay
  // within 0 to 4.
  static constexpr std::uint8_t kRingLevels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  // A ring walks blue -> magenta -> red -> yellow -> green -> cyan -> blue,
  // one level step per entry. Each row gives the level numbers of red, green, blue.
  static constexpr std::uint8_t kRingSteps[24][3] = {
      {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
      {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
      {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};

  for (int i = 0; i < 16; ++i) palette[i] = {kColours[i][0], kColours[i][1], kColours[i][2]};
  for (int i = 0; i < 16; ++i) palette[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  int entry = 32;
  for (const auto& levels : kRingLevels) {
    for (const auto& step : kRingSteps) {
      // Ring r, step s lands at 32 + 24 * r + s. Ring 1, step 1 is entry 57: step {1, 0, 4} picks
      // 39, 31 and 63.
      palette[entry++] = {levels[step[0]], levels[step[1]], levels[step[2]]};
    }
  }
  // Entries 248 to 255 stay black.
  return palette;
}

}  // namespace

const Palette& DefaultPalette() {
  static const Palette palette = BuildDefaultPalette();
  return palette;
}

}  // namespace quorvane
