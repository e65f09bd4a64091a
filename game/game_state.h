#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/sprite.h"

namespace quorvane {

// One of the player's two shot slots.
struct Shot {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t active = 0;
  std::int16_t drawn = 0;
};

// One of the ten bomb slots; a slot whose x and y are both 0 is free.
struct Bomb {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t alive = 0;
  std::int16_t drawn = 0;
};

// Every game variable, one instance for the whole run. Numbers are signed
// 16-bit and wrap; flags are 0 or 1. Slot tables are numbered from 1 in the
// game's rules and stored from index 0 here.
struct GameState {
  std::int16_t playerX = 30;
  std::int16_t playerY = 100;
  std::int16_t playerDrawn = 0;
  std::int16_t lineColour = 15;
  std::int16_t score = 0;
  std::string frameKey;
  std::array<Shot, 2> shots{};
  std::int16_t shot1Age = 0;
  std::int16_t shot2Armed = 0;
  std::int16_t wobbleOn = 0;
  std::int16_t spawnTimer = 0;
  std::int16_t spawnDelay = 60;
  std::array<Bomb, 10> bombs{};
  std::int16_t bombCount = 0;
  Sprite playerSprite{12000};
  Sprite bangSprite{2800};
  Sprite bombSprite{16000};
  Sprite shotSprite{8000};
};

}  // namespace quorvane
