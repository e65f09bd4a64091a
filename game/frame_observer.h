#pragma once

#include <cstdint>

#include "game/cheat_flags.h"
#include "game/game_state.h"

namespace quorvane {

// Told at the end of every frame of play, after the score line is written.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  virtual void FrameEnded(const GameState& state, const CheatFlags& cheats,
                          std::uint32_t randomState) = 0;
};

}  // namespace quorvane
