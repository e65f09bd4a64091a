// Placeholder until the game lands: starting values only.
#include "game/set_up.h"

namespace quorvane {

void SetUpGame(Machine&, GameState& state) {
  const std::int16_t spawnDelay = state.spawnDelay;
  state = GameState{};
  state.spawnDelay = spawnDelay;
}

}  // namespace quorvane
