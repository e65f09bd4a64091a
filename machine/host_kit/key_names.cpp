#include "machine/host_kit/key_names.h"

#include <array>
#include <cstdio>

namespace quorvane {
namespace {

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

constexpr std::array<NamedKey, 33> kNamedKeys = {{
    {"space", {' ', scan::kSpace}},
    {"enter", {13, scan::kEnter}},
    {"esc", {27, scan::kEsc}},
    {"backspace", {8, scan::kBackspace}},
    {"tab", {9, scan::kTab}},
    {"up", {0, scan::kUp}},
    {"down", {0, scan::kDown}},
    {"left", {0, scan::kLeft}},
    {"right", {0, scan::kRight}},
    {"home", {0, scan::kHome}},
    {"end", {0, scan::kEnd}},
    {"pgup", {0, scan::kPageUp}},
    {"pgdn", {0, scan::kPageDown}},
    {"ins", {0, scan::kIns}},
    {"del", {0, scan::kDel}},
    {"f1", {0, scan::kF1}},
    {"f2", {0, scan::kF1 + 1}},
    {"f3", {0, scan::kF1 + 2}},
    {"f4", {0, scan::kF1 + 3}},
    {"f5", {0, scan::kF1 + 4}},
    {"f6", {0, scan::kF1 + 5}},
    {"f7", {0, scan::kF1 + 6}},
    {"f8", {0, scan::kF1 + 7}},
    {"f9", {0, scan::kF1 + 8}},
    {"f10", {0, scan::kF10}},
    {"f11", {0, scan::kF11}},
    {"f12", {0, scan::kF12}},
    {"ctrl+left", {0, scan::kCtrlLeft}},
    {"ctrl+right", {0, scan::kCtrlRight}},
    {"ctrl+end", {0, scan::kCtrlEnd}},
    {"ctrl+break", kCtrlBreak},
    {"ctrl+]", {29, scan::kRightBracket}},
    {"ctrl+\\", {28, scan::kBackslash}},
}};

// Scan codes of the printable characters that are not letters, from blank
// (0x20) to tilde (0x7E); a shifted character shares its key's code.
constexpr std::array<std::uint8_t, 95> kCharacterScanCodes = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //   ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0 1 2 3 4 5 6 7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // @ and the capitals (scan::OfLetter)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // [ \ ] ^ _
    0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // ` and the small letters
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x1A, 0x2B, 0x1B, 0x29,        // { | } ~
};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<std::uint8_t> HexByte(std::string_view digits) {
  if (digits.size() != 2) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

// "raw:CC:SS": a character code and a scan code, two hexadecimal digits each.
std::optional<KeyStroke> RawKey(std::string_view name) {
  constexpr std::string_view kPrefix = "raw:";
  if (name.size() != kPrefix.size() + 5 || name.substr(0, kPrefix.size()) != kPrefix ||
      name[kPrefix.size() + 2] != ':') {
    return std::nullopt;
  }
  const auto character = HexByte(name.substr(kPrefix.size(), 2));
  const auto scanCode = HexByte(name.substr(kPrefix.size() + 3, 2));
  if (!character || !scanCode) return std::nullopt;
  return KeyStroke{*character, *scanCode};
}

// "ctrl+" or "alt+" and one letter, in either case.
std::optional<KeyStroke> ModifiedLetter(std::string_view name) {
  for (std::string_view prefix : {std::string_view("ctrl+"), std::string_view("alt+")}) {
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) continue;
    const char letter = name.back();
    if (!IsLetter(letter)) return std::nullopt;
    const std::uint8_t scanCode = scan::OfLetter(letter);
    if (prefix == "alt+") return KeyStroke{0, scanCode};
    const int control = (letter | 0x20) - 'a' + 1;  // Ctrl+A gives 1, Ctrl+Z 26
    return KeyStroke{static_cast<std::uint8_t>(control), scanCode};
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> KeyOfCharacter(char character) {
  if (character < ' ' || character > '~') return std::nullopt;
  const std::uint8_t code = static_cast<std::uint8_t>(character);
  if (IsLetter(character)) return KeyStroke{code, scan::OfLetter(character)};
  return KeyStroke{code, kCharacterScanCodes[code - ' ']};
}

std::optional<KeyStroke> KeyFromName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 1 && name[0] != ' ') return KeyOfCharacter(name[0]);
  if (auto key = ModifiedLetter(name)) return key;
  return RawKey(name);
}

std::string NameOfKey(KeyStroke key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  const char character = static_cast<char>(key.character);
  if (character != ' ' && KeyOfCharacter(character) == key) return std::string(1, character);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string ctrl = std::string("ctrl+") + letter;
    if (KeyFromName(ctrl) == key) return ctrl;
    const std::string alt = std::string("alt+") + letter;
    if (KeyFromName(alt) == key) return alt;
  }
  char raw[16];
  std::snprintf(raw, sizeof raw, "raw:%02x:%02x", key.character, key.scanCode);
  return raw;
}

}  // namespace quorvane
