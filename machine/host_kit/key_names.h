#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/key_stroke.h"

namespace quorvane {

// The key that a script names: a printable character stands for itself ("a",
// "A", ":"); "space", "enter", "esc", "backspace", "tab", the arrows "up",
// "down", "left", "right", "home", "end", "pgup", "pgdn", "ins", "del",
// "f1" to "f12"; "ctrl+" or "alt+" and a letter; "ctrl+left", "ctrl+right",
// "ctrl+end", "ctrl+break", "ctrl+]", "ctrl+\"; and "raw:CC:SS" for any other
// key as its character code and scan code in hexadecimal. Nothing for a name
// it does not know.
std::optional<KeyStroke> KeyFromName(std::string_view name);

// The key that typing a printable character (blank to tilde) gives, with the
// scan code of the PC key that carries it.
std::optional<KeyStroke> KeyOfCharacter(char character);

// The name under which a script writes the key; KeyFromName gives the same key back.
std::string NameOfKey(KeyStroke key);

}  // namespace quorvane
