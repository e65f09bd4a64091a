#include "machine/sdl/pc_keyboard.h"

#include <array>
#include <cstddef>

namespace quorvane {
namespace {

// A stroke as the keyboard handler stores it: scan code in the high byte,
// character in the low byte; 0 where the combination gives no key.
using StrokeWord = std::uint16_t;

struct FixedKey {
  StrokeWord plain, shifted, ctrl, alt;
};

// In the order of PcKey.
constexpr std::array<FixedKey, 31> kFixedKeys{{
    {0x011B, 0x011B, 0x011B, 0x0100},  // Esc
    {0x0E08, 0x0E08, 0x0E7F, 0x0E00},  // Backspace
    {0x0F09, 0x0F00, 0x9400, 0xA500},  // Tab
    {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},  // Enter
    {0x3B00, 0x5400, 0x5E00, 0x6800},  // F1
    {0x3C00, 0x5500, 0x5F00, 0x6900}, {0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E00, 0x5700, 0x6100, 0x6B00}, {0x3F00, 0x5800, 0x6200, 0x6C00},
    {0x4000, 0x5900, 0x6300, 0x6D00}, {0x4100, 0x5A00, 0x6400, 0x6E00},
    {0x4200, 0x5B00, 0x6500, 0x6F00}, {0x4300, 0x5C00, 0x6600, 0x7000},
    {0x4400, 0x5D00, 0x6700, 0x7100},  // F10
    {0x8500, 0x8700, 0x8900, 0x8B00},  // F11
    {0x8600, 0x8800, 0x8A00, 0x8C00},  // F12
    {0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {0x4900, 0x4900, 0x8400, 0x9900},  // PgUp
    {0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {0x5100, 0x5100, 0x7600, 0xA100},  // PgDn
    {0x5200, 0x5200, 0x9200, 0xA200},  // Ins
    {0x5300, 0x5300, 0x9300, 0xA300},  // Del
    {0x0000, 0x0000, 0x8F00, 0x0000},  // keypad centre
    {0x352F, 0x352F, 0x9500, 0xA400},  // keypad /
    {0x372A, 0x372A, 0x9600, 0x3700},  // keypad *
    {0x4A2D, 0x4A2D, 0x8E00, 0x4A00},  // keypad -
    {0x4E2B, 0x4E2B, 0x9000, 0x4E00},  // keypad +
}};

std::optional<KeyStroke> FromWord(StrokeWord word) {
  if (word == 0) return std::nullopt;
  return KeyStroke{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

// Scan codes of the character keys: the digit row from 1 (0x02) to = (0x0D),
// and the three rows of letters and punctuation from Q (0x10) to / (0x35).
bool IsDigitRow(std::uint8_t scanCode) {
  return scanCode >= 0x02 && scanCode <= 0x0D;
}
bool IsLetterBlock(std::uint8_t scanCode) {
  return scanCode >= 0x10 && scanCode <= 0x35 && scanCode != scan::kEnter &&
         scanCode != 0x1D /* Ctrl */ && scanCode != 0x2A /* left Shift */;
}
constexpr std::uint8_t kAltDigitOffset = 0x76;  // Alt+1 is 0x78, Alt+= is 0x83

}  // namespace

std::optional<KeyStroke> StrokeOf(PcKey key, KeyShift shift) {
  const FixedKey& row = kFixedKeys[static_cast<std::size_t>(key)];
  switch (shift) {
    case KeyShift::kPlain:
      return FromWord(row.plain);
    case KeyShift::kShift:
      return FromWord(row.shifted);
    case KeyShift::kCtrl:
      return FromWord(row.ctrl);
    case KeyShift::kAlt:
      return FromWord(row.alt);
  }
  return std::nullopt;
}

std::optional<KeyStroke> ModifiedCharacterKey(std::uint8_t scanCode, char letter, KeyShift shift) {
  if (scanCode == scan::kSpace) return KeyStroke{' ', scan::kSpace};
  if (shift == KeyShift::kAlt) {
    if (IsDigitRow(scanCode))
      return KeyStroke{0, static_cast<std::uint8_t>(scanCode + kAltDigitOffset)};
    if (letter != 0 || IsLetterBlock(scanCode)) return KeyStroke{0, scanCode};
    return std::nullopt;
  }
  if (shift != KeyShift::kCtrl) return std::nullopt;
  if (letter >= 'a' && letter <= 'z') {
    return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), scanCode};
  }
  switch (scanCode) {
    case 0x03:  // 2 gives the character code 0
      return KeyStroke{0x00, scanCode};
    case 0x07:  // 6
      return KeyStroke{0x1E, scanCode};
    case 0x0C:  // -
      return KeyStroke{0x1F, scanCode};
    case 0x1A:  // [
      return KeyStroke{0x1B, scanCode};
    case scan::kRightBracket:
      return KeyStroke{0x1D, scanCode};
    case scan::kBackslash:
      return KeyStroke{0x1C, scanCode};
    default:
      return std::nullopt;
  }
}

}  // namespace quorvane
