#include "machine/web/browser_shortcuts.h"

#include <string_view>

namespace quorvane {
namespace {

// The letter that a Ctrl press names: the layout's letter when the key types
// one, else the letter of the key's place ("KeyL" gives 'l'), else 0. The
// browser goes by the layout too, as the game's Ctrl+letter codes do.
char ControlLetter(const BrowserKeyPress& press) {
  if (press.key.size() == 1) {
    const char typed = press.key[0];
    if (typed >= 'a' && typed <= 'z') return typed;
    if (typed >= 'A' && typed <= 'Z') return static_cast<char>(typed - 'A' + 'a');
  }
  const std::string_view code = press.code;
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  return 0;
}

bool IsZoomKey(const BrowserKeyPress& press) {
  const std::string_view key = press.key;
  const std::string_view code = press.code;
  return key == "+" || key == "=" || key == "-" || key == "0" || code == "Equal" ||
         code == "Minus" || code == "Digit0" || code == "NumpadAdd" || code == "NumpadSubtract" ||
         code == "Numpad0";
}

}  // namespace

bool IsBrowserShortcut(const BrowserKeyPress& press) {
  const std::string_view key = press.key;
  if (key == "F5" || key == "F11" || key == "F12") return true;
  if (!press.ctrl || press.alt) return false;
  if (key == "Tab" || IsZoomKey(press)) return true;
  switch (ControlLetter(press)) {
    case 'l':
    case 't':
    case 'w':
      return true;
    case 'i':
    case 'j':
      return press.shift;
    default:
      return false;
  }
}

}  // namespace quorvane
