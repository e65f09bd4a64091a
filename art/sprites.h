#pragma once

#include "art/canvas.h"

namespace quorvane::art {

// Each sprite image is exactly the rectangle that set-up captures from its
// sheet, starting at the sheet's pixel (1, 1).
inline constexpr int kCraftWidth = 100;
inline constexpr int kCraftHeight = 60;
inline constexpr int kBombWidth = 130;
inline constexpr int kBombHeight = 100;
inline constexpr int kBangWidth = 40;
inline constexpr int kBangHeight = 40;
inline constexpr int kBoltWidth = 40;
inline constexpr int kBoltHeight = 50;

// Where the shots leave the craft, in the craft image's pixels: a shot's first
// image is centred on its gun's muzzle.
inline constexpr int kMuzzleColumn = 95;
inline constexpr int kFirstGunRow = 49;
inline constexpr int kSecondGunRow = 34;

// The bolt's centre, in its image's pixels, is the point that hits a bomb.
inline constexpr int kBoltCentreX = 20;
inline constexpr int kBoltCentreY = 25;

Canvas DrawCraft();
Canvas DrawBomb();
Canvas DrawBang();
Canvas DrawBolt();

}  // namespace quorvane::art
