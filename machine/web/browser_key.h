#pragma once

#include <optional>
#include <string_view>

#include "machine/key_stroke.h"

namespace quorvane {

// A key press as the browser reports it: the produced character or the key's
// name, the physical key, and the modifiers held. AltGr is not Ctrl+Alt here:
// the page hands its characters over as plain presses.
struct BrowserKeyPress {
  std::string_view key;   // "a", "A", "Enter", "ArrowUp", "F5", ...
  std::string_view code;  // "KeyA", "Digit1", "Numpad7", "Pause", ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The key as the PC keyboard buffer holds it, or nothing for a press that is no
// key there: a modifier alone, a character outside 7-bit ASCII, a combination
// that the PC keyboard does not deliver.
std::optional<KeyStroke> ToKeyStroke(const BrowserKeyPress& press);

}  // namespace quorvane
