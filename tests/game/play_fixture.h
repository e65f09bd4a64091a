#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/game_state.h"
#include "machine/graphics.h"
#include "machine/machine.h"
#include "machine/sprite.h"
#include "tests/support/screen_match.h"
#include "tests/support/fake_host.h"

namespace quorvane::testing {

// A machine in the graphics mode with a game whose four sprites hold test
// patterns: every byte non-zero, each sprite in its own range of indices, and
// every pixel unlike its neighbours, so that a sprite drawn one pixel off shows.
class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture() {
    SetGraphicsMode(machine);
    Capture(state.playerSprite, 100, 60, 0x10);
    Capture(state.bangSprite, 40, 40, 0x20);
    Capture(state.bombSprite, 130, 100, 0x40);
    Capture(state.shotSprite, 40, 50, 0x80);
  }

  // The screen as it should be: the one given with the sprite XORed at (x, y).
  static Screen With(Screen screen, const Sprite& sprite, int x, int y) {
    XorSpriteClipped(screen, sprite, x, y);
    return screen;
  }

  FakeHost host;
  Machine machine{host};
  GameState state;

 private:
  void Capture(Sprite& sprite, int width, int height, int base) {
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        machine.screen.memory[(1 + j) * kScreenWidth + 1 + i] =
            static_cast<std::uint8_t>(base + (i + 3 * j) % 0x0F + 1);
      }
    }
    CaptureSprite(machine, 1, 1, static_cast<std::int16_t>(width),
                  static_cast<std::int16_t>(height), sprite);
    machine.screen.memory.fill(0);
  }
};

}  // namespace quorvane::testing
