#pragma once

#include <array>
#include <cstdint>

namespace quorvane::art {

// One colour map entry with 8-bit components, as a picture file stores it.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Every picture shares one colour map, and during play every sprite is shown
// through it after being combined with the screen by exclusive or. The index
// is therefore split in two layers that mix predictably:
//   low four bits:  a glow level, 0 black through embers, flame and yellow to
//                   15 white: explosions, shots, flames, text and lines;
//   high four bits: a solid material: 1 to 7 the bomb's, 8 to 15 the craft's.
// A solid over a glow shows the solid lit by that glow, so solids stay solid
// where they cross fire, text or lines, and glows mixed with glows stay fire.
// The bomb's materials mix with each other into bomb materials, and a craft
// material mixed with a bomb one stays a craft material: overlapping bombs
// look like bombs, and the craft shows through a bomb that passes over it.
enum class Material : std::uint8_t {
  kBombEdge = 1,
  kBombDeep,
  kBombDark,
  kBombMid,
  kBombLight,
  kSpikeDark,
  kSpikeLight,
  kHullEdge,
  kHullDark,
  kHullMid,
  kHullLight,
  kHullShine,
  kCanopyDark,
  kCanopyLight,
  kLivery,
};

inline constexpr int kGlowLevels = 16;
inline constexpr std::uint8_t kWhite = 15;

constexpr std::uint8_t Glow(int level) {
  return static_cast<std::uint8_t>(level & 0x0F);
}
constexpr std::uint8_t Solid(Material material) {
  return static_cast<std::uint8_t>(static_cast<int>(material) << 4);
}
constexpr std::uint8_t LitSolid(Material material, int level) {
  return static_cast<std::uint8_t>(Solid(material) | Glow(level));
}

// The 256 entries, as 6-bit levels scaled to 8 bits so that a load's division
// by four gives the levels back exactly.
const std::array<Rgb, 256>& SharedColourMap();

}  // namespace quorvane::art
