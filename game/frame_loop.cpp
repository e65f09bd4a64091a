// Placeholder until the game lands: frames read a key each until q.
#include "game/frame_loop.h"

#include "machine/keyboard.h"

namespace quorvane {

void RunFrameLoop(Machine& machine, GameState& state, const CheatFlags& cheats,
                  FrameObserver* observer) {
  do {
    state.frameKey = PollKey(machine);
    if (observer != nullptr) observer->FrameEnded(state, cheats, machine.random.State());
  } while (state.frameKey != "q");
}

}  // namespace quorvane
