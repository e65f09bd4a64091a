#pragma once

#include <cstdio>
#include <ostream>

#include "machine/key_stroke.h"

namespace quorvane {

// Shows a stroke in a failure message as {character, scan code} in hexadecimal.
inline void PrintTo(const KeyStroke& key, std::ostream* out) {
  char text[16];
  std::snprintf(text, sizeof text, "{%02X,%02X}", key.character, key.scanCode);
  *out << text;
}

}  // namespace quorvane
