#pragma once

#include <optional>
#include <string_view>

#include "machine/input/host_key.h"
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

// The key's place on a US keyboard by the browser's name of the physical key
// (KeyboardEvent.code), shift keys included; none for a place the PC lacks.
KeySource PlaceOfCode(std::string_view code);

// The key as the input layer takes it: its stroke and its place; nothing for
// a press that is neither a PC key nor a shift key.
std::optional<HostKey> ToHostKey(const BrowserKeyPress& press);

}  // namespace quorvane
