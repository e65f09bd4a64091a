#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/input/host_key.h"
#include "machine/input/pad_controls.h"

namespace quorvane {

// The keyboard key at a place on a US keyboard, by the script language's key
// names ("a", "1", "-", "space", "up", "f1", ...) and "lctrl", "rctrl",
// "lshift", "rshift", "lalt", "kp0" to "kp9", "kpenter"; nothing for any
// other name.
std::optional<KeySource> KeyPlaceNamed(std::string_view name);

// A gamepad's button by its name: "south", "east", "west", "north", "back",
// "start", "guide", "lshoulder", "rshoulder", "lstick", "rstick" and the
// d-pad's "up", "down", "left", "right".
std::optional<PadButton> PadButtonNamed(std::string_view name);

// The name of a key's place, as KeyPlaceNamed takes it; empty for a place
// without one.
std::string KeyPlaceName(const KeySource& place);

// What the names above allow, for a message that refuses another.
std::string KeyPlaceNames();
std::string PadButtonNames();

}  // namespace quorvane
