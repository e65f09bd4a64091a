/*
 * Turns a key into one character, or into a zero byte and its scan code, so the text is never
 * empty.
 */
#include "machine/key_stroke.h"

namespace quorvane {

std::string KeyText(KeyStroke key) {
  if (key.character != 0) return std::string(1, static_cast<char>(key.character));
  return std::string{'\0', static_cast<char>(key.scanCode)};
}

}  // namespace quorvane
