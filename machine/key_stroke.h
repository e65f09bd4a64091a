#pragma once

#include <cstdint>
#include <string>

#include "machine/scan_codes.h"  // the codes of `scanCode`, by key

namespace quorvane {

// One key as the PC keyboard buffer holds it: the character code it produces
// (0 for none) and its keyboard scan code.
struct KeyStroke {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Ctrl+Break as the keyboard buffer stores it: neither character nor scan code.
inline constexpr KeyStroke kCtrlBreak{0, 0};

// The key text that PollKey returns for a key other than Ctrl+Break: the
// character, or code 0 followed by the scan code for a key without one.
std::string KeyText(KeyStroke key);

}  // namespace quorvane
