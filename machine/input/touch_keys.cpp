/*
 * Finds the action whose stroke equals the button's in both character and scan code; without one,
 * the key carries no source.
 */
#include "machine/input/touch_keys.h"

#include "machine/input/play_controls.h"

namespace quorvane {

HostKey TouchKey(KeyStroke stroke) {
  for (int action = 0; action < kGameActions; ++action) {
    if (ActionStroke(static_cast<GameAction>(action)) == stroke) {
      return {stroke, KeySource::Touch(static_cast<GameAction>(action))};
    }
  }
  return {stroke, {}};
}

}  // namespace quorvane
