#pragma once

#include <string_view>
#include <vector>

#include "machine/key_stroke.h"

namespace quorvane {

// The keys in bytes read from a terminal in raw mode: characters (UTF-8,
// taken into the PC character set), control codes (Enter, Backspace, Tab,
// Ctrl with a letter) and the escape sequences of the cursor, editing and
// function keys, with their Shift, Ctrl and Alt forms; Esc followed by a
// letter is Alt with that letter. An Esc that ends the bytes is the Esc key. A
// sequence that names no PC key is skipped.
std::vector<KeyStroke> ParseTerminalKeys(std::string_view bytes);

}  // namespace quorvane
