/*
 * Composes the title picture by painting in layers, back to front: stars, logo, bombs, craft,
 * bolts, bursts and the prompt. Later layers cover earlier ones, except the bursts, which are
 * XORed onto what lies below them. The noise depends on fixed arguments and the positions are
 * constants, so the order of the calls alone decides what covers what.
 */
#include "art/splash.h"

#include <utility>

#include "art/colour_map.h"
#include "art/logo.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/small_letters.h"
#include "art/sprites.h"

namespace quorvane::art {
namespace {

void DrawStars(Canvas& sky) {
  const std::uint8_t shades[] = {Solid(Material::kHullDark), Solid(Material::kHullMid),
                                 Solid(Material::kHullLight), Glow(13), Glow(kWhite)};
  for (int y = 0; y < sky.Height(); ++y) {
    for (int x = 0; x < sky.Width(); ++x) {
      const double chance = PixelNoise(x, y, 101);
      if (chance < 0.988) continue;
      // Uses another third argument than the test above: that value is at least 0.988 here and
      // would pick the last shade each time. The factor 4.99 keeps the index at 4 even for a noise
      // value of 1.
      const int shade = static_cast<int>(PixelNoise(x, y, 103) * 4.99);
      sky.Set(x, y, shades[shade]);
    }
  }
  // A few bright stars with rays.
  const int bright[][2] = {{24, 64}, {292, 56}, {152, 70}, {260, 180}, {40, 176}};
  for (const auto& star : bright) {
    const int x = star[0];
    const int y = star[1];
    sky.Set(x, y, Glow(kWhite));
    for (const int d : {1, 2}) {
      const std::uint8_t ray = d == 1 ? Solid(Material::kHullLight) : Solid(Material::kHullDark);
      sky.Set(x - d, y, ray);
      sky.Set(x + d, y, ray);
      sky.Set(x, y - d, ray);
      sky.Set(x, y + d, ray);
    }
  }
}

}  // namespace

Canvas DrawSplash() {
  Canvas splash(kSplashWidth, kSplashHeight);
  DrawStars(splash);

  DrawLogo(splash, (kSplashWidth - LogoWidth()) / 2, 8);

  // The scene: the craft has fired both guns at a bomb that is bursting, and
  // a second bomb comes in behind it.
  const Canvas craft = DrawCraft();
  const Canvas bomb = DrawBomb();
  const Canvas bolt = DrawBolt();
  const Canvas bang = DrawBang();
  const int craftX = 10;
  const int craftY = 100;
  // The second bomb goes first so that the bursting one lies over it. From column 252 only 68 of
  // its 130 columns fit on the splash.
  Overlay(splash, bomb, 252, 124);
  Overlay(splash, bomb, 160, 58);
  Overlay(splash, craft, craftX, craftY);
  // Puts the bolt's centre on the second gun's row, 8 pixels right of the muzzle: the image's
  // corner lands at (93, 109).
  Overlay(splash, bolt, craftX + kMuzzleColumn - kBoltCentreX + 8,
          craftY + kSecondGunRow - kBoltCentreY);
  Overlay(splash, bolt, craftX + kMuzzleColumn - kBoltCentreX + 26,
          craftY + kFirstGunRow - kBoltCentreY);
  // The bursts light the bomb they cover, as they do in play.
  Canvas bursts(kSplashWidth, kSplashHeight);
  // The bursts overlap, so they are gathered on a canvas of their own and XORed once; XORed one by
  // one, their shared pixels would be flipped more than once.
  for (const auto& burst :
       {std::pair{152, 114}, std::pair{178, 110}, std::pair{166, 132}, std::pair{188, 128}}) {
    Overlay(bursts, bang, burst.first, burst.second);
  }
  XorOnto(splash, bursts, 0, 0);

  const int promptX = (kSplashWidth - SmallTextWidth(kKeyPrompt)) / 2;
  // The darker copy, one pixel right and down, must come first so that the white text covers it as
  // a shadow.
  WriteSmallText(splash, promptX + 1, 185, kKeyPrompt, Glow(3));
  WriteSmallText(splash, promptX, 184, kKeyPrompt, Glow(kWhite));
  return splash;
}

}  // namespace quorvane::art
