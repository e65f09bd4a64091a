#pragma once

#include <optional>
#include <string>

#include "machine/key_stroke.h"
#include "machine/machine.h"

namespace quorvane {

// One keyboard poll, then the oldest waiting key as the keyboard buffer holds
// it, Ctrl+Break included; nothing when no key waits.
std::optional<KeyStroke> PollKeyStroke(Machine& machine);

// Polls until a key comes, sleeping between polls; Ctrl+Break included.
KeyStroke WaitForKeyStroke(Machine& machine);

// The oldest waiting key as its key text, or the empty text at once when none
// waits. Ctrl+Break is taken and never returned.
std::string PollKey(Machine& machine);

// Polls until a key comes and drops it.
void WaitForKey(Machine& machine);

}  // namespace quorvane
