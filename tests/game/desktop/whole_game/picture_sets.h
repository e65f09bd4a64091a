#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvane::testing {

// The five pictures the program loads (main.gif, player.gif, bang.gif,
// evilbomb.gif, bullet.gif), in one of the sets the whole-game cases play with:
//
// plain: each a plain screen with a colour map of black (entry 0) and brown
//   (entry 1, 0x80 0x40 0x20): the splash and the craft's sheet of colour 1,
//   the other sheets of colour 0. So the craft is a 100 x 60 block of colour 1
//   and no other sprite shows.
// markers: each sprite's pixels carry a body in the high four bits (a bit of
//   its own per sprite) and, in its top-left pixel only, a marker bit of its
//   own in the low four. Since sprites are drawn by XOR, a screen pixel's
//   marker bit for a sprite is set exactly where an odd number of that
//   sprite's images have their top-left corner, wherever lines and text have
//   not overwritten the pixel.
// own: the game's own pictures, copied from the folder given.
// none: no pictures at all.
inline constexpr std::uint8_t kCraftMarker = 0x01;
inline constexpr std::uint8_t kBombMarker = 0x02;
inline constexpr std::uint8_t kShotMarker = 0x04;
inline constexpr std::uint8_t kBangMarker = 0x08;

// Writes the named set into the folder; the reason when the name is no set
// or the pictures cannot be written.
std::optional<std::string> WritePictureSet(const std::string& set,
                                           const std::filesystem::path& folder,
                                           const std::filesystem::path& ownPictures);

}  // namespace quorvane::testing
