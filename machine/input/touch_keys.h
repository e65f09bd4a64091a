#pragma once

#include "machine/input/host_key.h"
#include "machine/key_stroke.h"

namespace quorvane {

// The key of an on-screen button that types `stroke`. A button that types
// the letter of one of play's actions (the page's Up, Down, Fire and Quit)
// stands for that action, whatever keys the player chose for it; at a prompt
// it types its letter as any other button types its key.
HostKey TouchKey(KeyStroke stroke);

}  // namespace quorvane
