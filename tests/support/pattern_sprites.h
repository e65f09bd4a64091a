#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "machine/graphics.h"
#include "machine/machine.h"
#include "machine/text_cells.h"

namespace quorvane::bench {

// Puts the machine in the graphics mode and gives the game's four sprites
// their sizes with busy patterns in place of the sheets, captured the way the
// set-up captures them; leaves the screen clear.
inline void CapturePatternSprites(Machine& machine, GameState& state) {
  SetGraphicsMode(machine);
  struct Cut {
    Sprite* sprite;
    std::int16_t width;
    std::int16_t height;
  };
  const Cut cuts[] = {{&state.playerSprite, 100, 60},
                      {&state.bangSprite, 40, 40},
                      {&state.bombSprite, 130, 100},
                      {&state.shotSprite, 40, 50}};
  int seed = 1;
  for (const Cut& cut : cuts) {
    for (int y = 1; y <= cut.height; ++y) {
      for (int x = 1; x <= cut.width; ++x) {
        machine.screen.memory[y * kScreenWidth + x] = static_cast<std::uint8_t>(seed * (x ^ y));
      }
    }
    CaptureSprite(machine, 1, 1, cut.width, cut.height, *cut.sprite);
    ClearVisiblePixels(machine.screen);
    seed += 2;
  }
}

}  // namespace quorvane::bench
