#include "machine/web/browser_key.h"

#include <cstddef>
#include <cstdint>

#include "machine/pc_keyboard.h"

namespace quorvane {
namespace {

struct BrowserName {
  std::string_view name;
  PcKey key;
};

// The keys without a character, by the names the browser gives them.
constexpr BrowserName kNamedKeys[] = {
    {"Enter", PcKey::kEnter},
    {"Escape", PcKey::kEsc},
    {"Backspace", PcKey::kBackspace},
    {"Tab", PcKey::kTab},
    {"ArrowUp", PcKey::kUp},
    {"ArrowDown", PcKey::kDown},
    {"ArrowLeft", PcKey::kLeft},
    {"ArrowRight", PcKey::kRight},
    {"Home", PcKey::kHome},
    {"End", PcKey::kEnd},
    {"PageUp", PcKey::kPageUp},
    {"PageDown", PcKey::kPageDown},
    {"Insert", PcKey::kIns},
    {"Delete", PcKey::kDel},
    {"F1", PcKey::kF1},
    {"F2", PcKey::kF2},
    {"F3", PcKey::kF3},
    {"F4", PcKey::kF4},
    {"F5", PcKey::kF5},
    {"F6", PcKey::kF6},
    {"F7", PcKey::kF7},
    {"F8", PcKey::kF8},
    {"F9", PcKey::kF9},
    {"F10", PcKey::kF10},
    {"F11", PcKey::kF11},
    {"F12", PcKey::kF12},
};

// The places of the keys that type characters, by the browser's names of the
// physical keys, but for the letter keys ("KeyA" to "KeyZ").
constexpr BrowserName kCharacterPlaces[] = {
    {"Digit1", PcKey::k1},
    {"Digit2", PcKey::k2},
    {"Digit3", PcKey::k3},
    {"Digit4", PcKey::k4},
    {"Digit5", PcKey::k5},
    {"Digit6", PcKey::k6},
    {"Digit7", PcKey::k7},
    {"Digit8", PcKey::k8},
    {"Digit9", PcKey::k9},
    {"Digit0", PcKey::k0},
    {"Minus", PcKey::kMinus},
    {"Equal", PcKey::kEquals},
    {"BracketLeft", PcKey::kLeftBracket},
    {"BracketRight", PcKey::kRightBracket},
    {"Semicolon", PcKey::kSemicolon},
    {"Quote", PcKey::kQuote},
    {"Backquote", PcKey::kBackquote},
    {"Backslash", PcKey::kBackslash},
    {"Comma", PcKey::kComma},
    {"Period", PcKey::kPeriod},
    {"Slash", PcKey::kSlash},
    {"Space", PcKey::kSpace},
    {"IntlBackslash", PcKey::kExtraBackslash},
    {"Numpad7", PcKey::kKeypad7},
    {"Numpad8", PcKey::kKeypad8},
    {"Numpad9", PcKey::kKeypad9},
    {"Numpad4", PcKey::kKeypad4},
    {"Numpad5", PcKey::kKeypad5},
    {"Numpad6", PcKey::kKeypad6},
    {"Numpad1", PcKey::kKeypad1},
    {"Numpad2", PcKey::kKeypad2},
    {"Numpad3", PcKey::kKeypad3},
    {"Numpad0", PcKey::kKeypad0},
    {"NumpadDecimal", PcKey::kKeypadPeriod},
    {"NumpadDivide", PcKey::kKeypadSlash},
    {"NumpadMultiply", PcKey::kKeypadStar},
    {"NumpadSubtract", PcKey::kKeypadMinus},
    {"NumpadAdd", PcKey::kKeypadPlus},
};

// The places of keys without a character whose names differ from the keys'.
constexpr BrowserName kOtherPlaces[] = {
    {"NumpadEnter", PcKey::kKeypadEnter},
    {"Pause", PcKey::kPause},
};

struct BrowserShiftKey {
  std::string_view code;
  ShiftKey key;
};
constexpr BrowserShiftKey kShiftPlaces[] = {
    {"ControlLeft", ShiftKey::kLeftCtrl}, {"ControlRight", ShiftKey::kRightCtrl},
    {"ShiftLeft", ShiftKey::kLeftShift},  {"ShiftRight", ShiftKey::kRightShift},
    {"AltLeft", ShiftKey::kLeftAlt},
};

template <std::size_t N>
std::optional<PcKey> Named(const BrowserName (&table)[N], std::string_view name) {
  for (const BrowserName& named : table) {
    if (named.name == name) return named.key;
  }
  return std::nullopt;
}

// The letter of a letter key's physical place ("KeyQ" gives 'q'), or 0.
char PhysicalLetter(std::string_view code) {
  if (code.size() != 4 || code.substr(0, 3) != "Key") return 0;
  const char letter = code[3];
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : 0;
}

// The scan code of the physical key that types a character, 0 for a place
// that types none or that the browser does not name.
std::uint8_t PlaceScanCode(std::string_view code) {
  if (const char letter = PhysicalLetter(code)) return ScanCodeOf(*KeyOfLetter(letter));
  for (const BrowserName& place : kCharacterPlaces) {
    if (place.name == code) return ScanCodeOf(place.key);
  }
  return 0;
}

PcKeyPress PressOf(PcKey key, const BrowserKeyPress& press) {
  return {.key = key, .shift = press.shift, .ctrl = press.ctrl, .alt = press.alt};
}

// A key without a character. Alt with Enter, Esc, Backspace or Tab, and Ctrl
// with Tab, give no key: the browser keeps them.
std::optional<KeyStroke> NamedKeyStroke(const BrowserKeyPress& press) {
  for (const BrowserName& named : kNamedKeys) {
    if (named.name != press.key) continue;
    const PcKey key = named.key;
    if (press.alt && (key == PcKey::kEnter || key == PcKey::kEsc || key == PcKey::kBackspace ||
                      key == PcKey::kTab)) {
      return std::nullopt;
    }
    if (press.ctrl && key == PcKey::kTab) return std::nullopt;
    return StrokeOf(PressOf(key, press));
  }
  return std::nullopt;
}

// Ctrl with a character key: the character names the key whose control code
// comes (a letter, or else the letter of the key's place; or [, \ or ]), the
// place gives the scan code. Ctrl with any other character is no key.
std::optional<KeyStroke> ControlKeyStroke(const BrowserKeyPress& press, char typed) {
  std::optional<PcKey> key = KeyOfLetter(typed);
  if (!key) key = KeyOfLetter(PhysicalLetter(press.code));
  if (!key && (typed == '[' || typed == '\\' || typed == ']')) key = PressOfCharacter(typed)->key;
  if (!key) return std::nullopt;
  std::optional<KeyStroke> stroke = StrokeOf({.key = *key, .ctrl = true});
  stroke->scanCode = PlaceScanCode(press.code);
  return stroke;
}

// Alt with a character key: the letter keys give their strokes by place,
// whatever the layout; Alt with any other character is no key.
std::optional<KeyStroke> AltKeyStroke(const BrowserKeyPress& press) {
  const std::optional<PcKey> key = KeyOfLetter(PhysicalLetter(press.code));
  if (!key) return std::nullopt;
  return StrokeOf({.key = *key, .alt = true});
}

bool IsCtrlBreak(const BrowserKeyPress& press) {
  return press.key == "Cancel" || (press.ctrl && press.code == "Pause");
}

}  // namespace

std::optional<KeyStroke> ToKeyStroke(const BrowserKeyPress& press) {
  if (IsCtrlBreak(press)) return StrokeOf({.key = PcKey::kPause, .ctrl = true});
  if (press.key.size() != 1) return NamedKeyStroke(press);
  const char typed = press.key[0];
  if (static_cast<unsigned char>(typed) < 0x20 || static_cast<unsigned char>(typed) > 0x7E) {
    return std::nullopt;
  }
  if (press.alt) return AltKeyStroke(press);
  if (press.ctrl) return ControlKeyStroke(press, typed);
  // The layout's character, with the scan code of the key's place.
  return KeyStroke{static_cast<std::uint8_t>(typed), PlaceScanCode(press.code)};
}

KeySource PlaceOfCode(std::string_view code) {
  if (const char letter = PhysicalLetter(code)) return KeySource::Key(*KeyOfLetter(letter));
  // The keys without a character are at places of the same names.
  for (const std::optional<PcKey> key :
       {Named(kCharacterPlaces, code), Named(kNamedKeys, code), Named(kOtherPlaces, code)}) {
    if (key) return KeySource::Key(*key);
  }
  for (const BrowserShiftKey& place : kShiftPlaces) {
    if (place.code == code) return KeySource::Shift(place.key);
  }
  return {};
}

std::optional<HostKey> ToHostKey(const BrowserKeyPress& press) {
  const HostKey key{ToKeyStroke(press), PlaceOfCode(press.code)};
  if (!key.stroke && key.source.kind != KeySource::Kind::kShiftKey) return std::nullopt;
  return key;
}

}  // namespace quorvane
