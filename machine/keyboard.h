#pragma once

#include <string>

#include "machine/key_stroke.h"
#include "machine/machine.h"

namespace quorvane {

// One keyboard poll: the keys that arrived go into the type-ahead, oldest
// first; each key that finds it full is dropped with a beep.
void PollKeyboard(Machine& machine);

// Polls until a key comes, sleeping between polls; Ctrl+Break included.
KeyStroke WaitForKeyStroke(Machine& machine);

// The oldest waiting key as its key text, or the empty text at once when none
// waits. Ctrl+Break is taken and never returned.
std::string PollKey(Machine& machine);

// PollKey for play: the host hands over the keys that the player chose for
// play's actions.
std::string PollPlayKey(Machine& machine);

// Polls until a key comes and drops it.
void WaitForKey(Machine& machine);

}  // namespace quorvane
