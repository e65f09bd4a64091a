#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// One key as the PC keyboard buffer holds it: the character code it produces
// (0 for none) and its keyboard scan code.
struct KeyStroke {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// PC keyboard scan codes of the keys that the program tells apart.
namespace scan {
inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1 to F10 are 0x3B to 0x44
inline constexpr std::uint8_t kF10 = 0x44;
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kCtrlLeft = 0x73;
inline constexpr std::uint8_t kCtrlRight = 0x74;
inline constexpr std::uint8_t kCtrlEnd = 0x75;
inline constexpr std::uint8_t kRightBracket = 0x1B;  // the key of ], Ctrl gives code 29
inline constexpr std::uint8_t kBackslash = 0x2B;     // the key of \, Ctrl gives code 28

// The scan code of the key that carries a letter ('a' to 'z'); Alt with that
// key gives code 0 and this scan code, Ctrl gives the letter's control code.
std::uint8_t OfLetter(char letter);
}  // namespace scan

// Ctrl+Break as the keyboard buffer stores it: neither character nor scan code.
inline constexpr KeyStroke kCtrlBreak{0, 0};

// The key text that PollKey returns for a key other than Ctrl+Break: the
// character, or code 0 followed by the scan code for a key without one.
std::string KeyText(KeyStroke key);

}  // namespace quorvane
