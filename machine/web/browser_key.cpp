#include "machine/web/browser_key.h"

#include <cstdint>

namespace quorvane {
namespace {

// A key without a character: its scan code alone, with Ctrl and with Alt held.
// Shift leaves these keys as they are.
struct NamedKey {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t withCtrl;
  std::uint8_t withAlt;
};

constexpr NamedKey kNamedKeys[] = {
    {"ArrowUp", scan::kUp, 0x8D, 0x98},
    {"ArrowDown", scan::kDown, 0x91, 0xA0},
    {"ArrowLeft", scan::kLeft, scan::kCtrlLeft, 0x9B},
    {"ArrowRight", scan::kRight, scan::kCtrlRight, 0x9D},
    {"Home", scan::kHome, 0x77, 0x97},
    {"End", scan::kEnd, scan::kCtrlEnd, 0x9F},
    {"PageUp", scan::kPageUp, 0x84, 0x99},
    {"PageDown", scan::kPageDown, 0x76, 0xA1},
    {"Insert", scan::kIns, 0x92, 0xA2},
    {"Delete", scan::kDel, 0x93, 0xA3},
};

// A function key: its scan code alone, with Shift, with Ctrl and with Alt.
struct FunctionKey {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t withShift;
  std::uint8_t withCtrl;
  std::uint8_t withAlt;
};

constexpr FunctionKey kFunctionKeys[] = {
    {"F1", 0x3B, 0x54, 0x5E, 0x68},  {"F2", 0x3C, 0x55, 0x5F, 0x69},
    {"F3", 0x3D, 0x56, 0x60, 0x6A},  {"F4", 0x3E, 0x57, 0x61, 0x6B},
    {"F5", 0x3F, 0x58, 0x62, 0x6C},  {"F6", 0x40, 0x59, 0x63, 0x6D},
    {"F7", 0x41, 0x5A, 0x64, 0x6E},  {"F8", 0x42, 0x5B, 0x65, 0x6F},
    {"F9", 0x43, 0x5C, 0x66, 0x70},  {"F10", 0x44, 0x5D, 0x67, 0x71},
    {"F11", 0x85, 0x87, 0x89, 0x8B}, {"F12", 0x86, 0x88, 0x8A, 0x8C},
};

// The scan codes of the physical keys that produce characters, other than the
// letter keys (scan::OfLetter).
struct PhysicalKey {
  std::string_view code;
  std::uint8_t scanCode;
};

constexpr PhysicalKey kCharacterKeys[] = {
    {"Digit1", 0x02},         {"Digit2", 0x03},        {"Digit3", 0x04},
    {"Digit4", 0x05},         {"Digit5", 0x06},        {"Digit6", 0x07},
    {"Digit7", 0x08},         {"Digit8", 0x09},        {"Digit9", 0x0A},
    {"Digit0", 0x0B},         {"Minus", 0x0C},         {"Equal", 0x0D},
    {"BracketLeft", 0x1A},    {"BracketRight", 0x1B},  {"Semicolon", 0x27},
    {"Quote", 0x28},          {"Backquote", 0x29},     {"Backslash", 0x2B},
    {"Comma", 0x33},          {"Period", 0x34},        {"Slash", 0x35},
    {"NumpadMultiply", 0x37}, {"Space", scan::kSpace}, {"Numpad7", 0x47},
    {"Numpad8", 0x48},        {"Numpad9", 0x49},       {"NumpadSubtract", 0x4A},
    {"Numpad4", 0x4B},        {"Numpad5", 0x4C},       {"Numpad6", 0x4D},
    {"NumpadAdd", 0x4E},      {"Numpad1", 0x4F},       {"Numpad2", 0x50},
    {"Numpad3", 0x51},        {"Numpad0", 0x52},       {"NumpadDecimal", 0x53},
    {"IntlBackslash", 0x56},  {"NumpadDivide", 0x35},
};

// The letter of a letter key's physical position ("KeyQ" gives 'q'), or 0.
char PhysicalLetter(std::string_view code) {
  if (code.size() != 4 || code.substr(0, 3) != "Key") return 0;
  const char letter = code[3];
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : 0;
}

std::uint8_t PhysicalScanCode(std::string_view code) {
  if (const char letter = PhysicalLetter(code)) return scan::OfLetter(letter);
  for (const PhysicalKey& key : kCharacterKeys) {
    if (key.code == code) return key.scanCode;
  }
  return 0;
}

char LowerLetter(char c) {
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return 0;
}

std::optional<KeyStroke> NamedKeyStroke(const BrowserKeyPress& press) {
  const std::string_view name = press.key;
  if (name == "Enter") {
    if (press.alt) return std::nullopt;
    return KeyStroke{static_cast<std::uint8_t>(press.ctrl ? 10 : 13), scan::kEnter};
  }
  if (name == "Escape") {
    if (press.alt) return std::nullopt;
    return KeyStroke{27, scan::kEsc};
  }
  if (name == "Backspace") {
    if (press.alt) return std::nullopt;
    return KeyStroke{static_cast<std::uint8_t>(press.ctrl ? 127 : 8), scan::kBackspace};
  }
  if (name == "Tab") {
    if (press.alt || press.ctrl) return std::nullopt;
    return KeyStroke{static_cast<std::uint8_t>(press.shift ? 0 : 9), scan::kTab};
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.name != name) continue;
    const std::uint8_t code = press.alt ? key.withAlt : press.ctrl ? key.withCtrl : key.plain;
    return KeyStroke{0, code};
  }
  for (const FunctionKey& key : kFunctionKeys) {
    if (key.name != name) continue;
    const std::uint8_t code = press.alt     ? key.withAlt
                              : press.ctrl  ? key.withCtrl
                              : press.shift ? key.withShift
                                            : key.plain;
    return KeyStroke{0, code};
  }
  return std::nullopt;
}

// Ctrl with a character key: the letters give their control codes 1 to 26, and
// [, \ and ] the codes 27 to 29; other keys give nothing.
std::optional<KeyStroke> ControlKeyStroke(const BrowserKeyPress& press) {
  const std::uint8_t scanCode = PhysicalScanCode(press.code);
  const char typed = press.key.size() == 1 ? press.key[0] : 0;
  char letter = LowerLetter(typed);
  if (letter == 0) letter = PhysicalLetter(press.code);
  if (letter != 0) return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), scanCode};
  switch (typed) {
    case '[':
      return KeyStroke{27, scanCode};
    case '\\':
      return KeyStroke{28, scanCode};
    case ']':
      return KeyStroke{29, scanCode};
    default:
      return std::nullopt;
  }
}

// Alt with a character key: the letter keys give code 0 and their scan code,
// by position, whatever the layout.
std::optional<KeyStroke> AltKeyStroke(const BrowserKeyPress& press) {
  const char letter = PhysicalLetter(press.code);
  if (letter == 0) return std::nullopt;
  return KeyStroke{0, scan::OfLetter(letter)};
}

bool IsCtrlBreak(const BrowserKeyPress& press) {
  return press.key == "Cancel" || (press.ctrl && press.code == "Pause");
}

}  // namespace

std::optional<KeyStroke> ToKeyStroke(const BrowserKeyPress& press) {
  if (IsCtrlBreak(press)) return kCtrlBreak;
  if (press.key.size() != 1) return NamedKeyStroke(press);
  const auto typed = static_cast<unsigned char>(press.key[0]);
  if (typed < 0x20 || typed > 0x7E) return std::nullopt;
  if (press.alt) return AltKeyStroke(press);
  if (press.ctrl) return ControlKeyStroke(press);
  return KeyStroke{typed, PhysicalScanCode(press.code)};
}

}  // namespace quorvane
