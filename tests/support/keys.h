#pragma once

#include <string_view>
#include <vector>

#include "machine/key_stroke.h"

namespace quorvane::keys {

// Keys as a PC keyboard delivers them: character code and scan code.
inline KeyStroke Char(char c) {
  const std::uint8_t scanCode = c == ' ' ? scan::kSpace : scan::OfLetter(c);
  return {static_cast<std::uint8_t>(c), scanCode == 0 ? std::uint8_t{0x02} : scanCode};
}
inline KeyStroke Ctrl(char letter) {
  return {static_cast<std::uint8_t>(letter - 'a' + 1), scan::OfLetter(letter)};
}
inline KeyStroke Alt(char letter) {
  return {0, scan::OfLetter(letter)};
}
inline KeyStroke Extended(std::uint8_t scanCode) {
  return {0, scanCode};
}

inline const KeyStroke kEnter{13, scan::kEnter};
inline const KeyStroke kBackspace{8, scan::kBackspace};
inline const KeyStroke kEsc{27, scan::kEsc};
inline const KeyStroke kTab{9, scan::kTab};

// One key per character of the text.
inline std::vector<KeyStroke> Text(std::string_view text) {
  std::vector<KeyStroke> strokes;
  for (const char c : text) strokes.push_back(Char(c));
  return strokes;
}

}  // namespace quorvane::keys
