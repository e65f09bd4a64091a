#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "machine/machine.h"

namespace quorvane {

// A sprite sheet and the rectangle cut out of it, from (1, 1) to its far corner.
struct SpriteSheet {
  const char* fileName;
  Sprite GameState::*sprite;
  std::int16_t right;
  std::int16_t bottom;
};

// The four sheets in the order they are loaded; the last one's colour map wins.
inline constexpr std::array<SpriteSheet, 4> kSpriteSheets = {{
    {"player.gif", &GameState::playerSprite, 100, 60},
    {"bang.gif", &GameState::bangSprite, 40, 40},
    {"evilbomb.gif", &GameState::bombSprite, 130, 100},
    {"bullet.gif", &GameState::shotSprite, 40, 50},
}};

// Gives the game its starting values, loads the four sprite sheets and cuts one
// sprite out of each, shows the controls and waits for a key.
void SetUpGame(Machine& machine, GameState& state);

}  // namespace quorvane
