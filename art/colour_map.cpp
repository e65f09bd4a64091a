#include "art/colour_map.h"

#include <algorithm>

namespace quorvane::art {
namespace {

struct Level6 {
  int red;
  int green;
  int blue;
};

// Black, embers, flame, white heat.
constexpr Level6 kGlow[kGlowLevels] = {{0, 0, 0},    {10, 2, 3},   {17, 3, 3},   {25, 4, 3},
                                       {33, 6, 3},   {41, 9, 3},   {49, 13, 3},  {55, 19, 4},
                                       {60, 26, 5},  {63, 33, 7},  {63, 40, 10}, {63, 47, 15},
                                       {63, 53, 23}, {63, 58, 35}, {63, 62, 49}, {63, 63, 63}};

// Entry 0 of this table is unused: material 0 is the glow layer itself.
constexpr Level6 kMaterial[16] = {{0, 0, 0},
                                  // The bomb: a plum-black shell, gunmetal spikes.
                                  {4, 1, 6},
                                  {9, 3, 12},
                                  {15, 6, 19},
                                  {23, 10, 27},
                                  {33, 17, 37},
                                  {17, 18, 22},
                                  {34, 35, 40},
                                  // The craft: blued steel, a teal canopy and a red livery.
                                  {3, 4, 10},
                                  {9, 13, 23},
                                  {17, 24, 36},
                                  {29, 37, 48},
                                  {46, 52, 60},
                                  {3, 22, 30},
                                  {18, 48, 56},
                                  {46, 12, 8}};

// How strongly a glow lights the solid in front of it.
constexpr int kLightPercent = 40;

std::uint8_t To8Bits(int level6) {
  const int clamped = std::clamp(level6, 0, 63);
  return static_cast<std::uint8_t>((clamped * 255 + 31) / 63);
}

Rgb Mix(const Level6& solid, const Level6& glow) {
  const auto lit = [](int base, int light) { return base + (light * kLightPercent + 50) / 100; };
  return {To8Bits(lit(solid.red, glow.red)), To8Bits(lit(solid.green, glow.green)),
          To8Bits(lit(solid.blue, glow.blue))};
}

std::array<Rgb, 256> BuildColourMap() {
  std::array<Rgb, 256> map{};
  for (int material = 0; material < 16; ++material) {
    for (int level = 0; level < kGlowLevels; ++level) {
      const Level6& glow = kGlow[level];
      map[material * 16 + level] =
          material == 0 ? Rgb{To8Bits(glow.red), To8Bits(glow.green), To8Bits(glow.blue)}
                        : Mix(kMaterial[material], glow);
    }
  }
  return map;
}

}  // namespace

const std::array<Rgb, 256>& SharedColourMap() {
  static const std::array<Rgb, 256> map = BuildColourMap();
  return map;
}

}  // namespace quorvane::art
