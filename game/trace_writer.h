#pragma once

#include <cstdint>
#include <ostream>

#include "game/frame_observer.h"

namespace quorvane {

// Writes one JSON object per line at the end of every frame: the frame number
// (1 for the first), the game's numbers as it holds them, the frame's key, the
// shot and bomb slots, the random generator's state and the cheat switches.
class TraceWriter : public FrameObserver {
 public:
  explicit TraceWriter(std::ostream& out) : out_(out) {}

  void FrameEnded(const GameState& state, const CheatFlags& cheats,
                  std::uint32_t randomState) override;

 private:
  std::ostream& out_;
  long frame_ = 0;
};

}  // namespace quorvane
