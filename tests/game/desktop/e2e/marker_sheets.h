#pragma once

#include <cstdint>
#include <string>

namespace quorvane::testing {

// The pictures of a scripted game. Each sprite's pixels carry a body in the
// high four bits (a bit of its own per sprite) and, in its top-left pixel
// only, a marker bit of its own in the low four. Since sprites are drawn by
// XOR, a screen pixel's marker bit for a sprite is set exactly where an odd
// number of that sprite's images have their top-left corner, wherever lines
// and text have not overwritten the pixel.
inline constexpr std::uint8_t kCraftMarker = 0x01;
inline constexpr std::uint8_t kBombMarker = 0x02;
inline constexpr std::uint8_t kShotMarker = 0x04;
inline constexpr std::uint8_t kBangMarker = 0x08;

// Writes main.gif, player.gif, bang.gif, evilbomb.gif and bullet.gif into the folder.
void WriteMarkerSheets(const std::string& folder);

}  // namespace quorvane::testing
