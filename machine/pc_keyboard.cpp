#include "machine/pc_keyboard.h"

#include <array>
#include <cstddef>

namespace quorvane {
namespace {

// A stroke as the keyboard handler's tables hold it: scan code in the high
// byte, character in the low byte; 0 where the combination gives no key.
using StrokeWord = std::uint16_t;

enum class Kind : std::uint8_t {
  kCharacter,  // its plain and shifted characters are the layout's
  kFixed,      // its strokes are the same on every layout
  kKeypad,     // a keypad digit: moves like the grey key in its place, or types the digit
  kPause,      // Ctrl+Break, with Ctrl
};

// A key's strokes plain, with Shift, with Ctrl and with Alt. A keypad digit's
// "shifted" stroke is its digit, which Num Lock gives unshifted.
struct KeyRow {
  PcKey key;
  Kind kind;
  std::uint8_t scanCode;
  StrokeWord plain, shifted, ctrl, alt;
};

constexpr StrokeWord kNoKey = 0;

constexpr StrokeWord Word(std::uint8_t scanCode, char character) {
  return static_cast<StrokeWord>(scanCode << 8 | static_cast<std::uint8_t>(character));
}

constexpr KeyRow Fixed(PcKey key, std::uint8_t scanCode, StrokeWord plain, StrokeWord shifted,
                       StrokeWord ctrl, StrokeWord alt) {
  return {key, Kind::kFixed, scanCode, plain, shifted, ctrl, alt};
}

// A key of the main block that types `plain` and, with Shift, `shifted`.
constexpr KeyRow Character(PcKey key, std::uint8_t scanCode, char plain, char shifted,
                           StrokeWord ctrl, StrokeWord alt) {
  return {key, Kind::kCharacter, scanCode, Word(scanCode, plain), Word(scanCode, shifted), ctrl,
          alt};
}

// A letter key: Ctrl gives the letter's control code (1 to 26), Alt code 0.
constexpr KeyRow Letter(PcKey key, std::uint8_t scanCode, char letter) {
  return Character(key, scanCode, letter, static_cast<char>(letter - 'a' + 'A'),
                   Word(scanCode, static_cast<char>(letter - 'a' + 1)), Word(scanCode, 0));
}

// A keypad digit key: `movement` and `ctrl` are the grey key's of its place
// (the centre key has none), Alt gives nothing: it enters a code by digits.
constexpr KeyRow Keypad(PcKey key, std::uint8_t scanCode, char digit, StrokeWord movement,
                        StrokeWord ctrl) {
  return {key, Kind::kKeypad, scanCode, movement, Word(scanCode, digit), ctrl, kNoKey};
}

// In the order of PcKey. The characters are the PC's own layout's.
constexpr std::array<KeyRow, 92> kKeys{{
    Fixed(PcKey::kEsc, scan::kEsc, 0x011B, 0x011B, 0x011B, 0x0100),
    Character(PcKey::k1, scan::k1, '1', '!', kNoKey, 0x7800),
    Character(PcKey::k2, scan::k2, '2', '@', 0x0300, 0x7900),  // Ctrl+2 (Ctrl+@) gives code 0
    Character(PcKey::k3, scan::k3, '3', '#', kNoKey, 0x7A00),
    Character(PcKey::k4, scan::k4, '4', '$', kNoKey, 0x7B00),
    Character(PcKey::k5, scan::k5, '5', '%', kNoKey, 0x7C00),
    Character(PcKey::k6, scan::k6, '6', '^', 0x071E, 0x7D00),
    Character(PcKey::k7, scan::k7, '7', '&', kNoKey, 0x7E00),
    Character(PcKey::k8, scan::k8, '8', '*', kNoKey, 0x7F00),
    Character(PcKey::k9, scan::k9, '9', '(', kNoKey, 0x8000),
    Character(PcKey::k0, scan::k0, '0', ')', kNoKey, 0x8100),
    Character(PcKey::kMinus, scan::kMinus, '-', '_', 0x0C1F, 0x8200),
    Character(PcKey::kEquals, scan::kEquals, '=', '+', kNoKey, 0x8300),
    Fixed(PcKey::kBackspace, scan::kBackspace, 0x0E08, 0x0E08, 0x0E7F, 0x0E00),
    Fixed(PcKey::kTab, scan::kTab, 0x0F09, 0x0F00, 0x9400, 0xA500),
    Letter(PcKey::kQ, scan::kQ, 'q'),
    Letter(PcKey::kW, scan::kW, 'w'),
    Letter(PcKey::kE, scan::kE, 'e'),
    Letter(PcKey::kR, scan::kR, 'r'),
    Letter(PcKey::kT, scan::kT, 't'),
    Letter(PcKey::kY, scan::kY, 'y'),
    Letter(PcKey::kU, scan::kU, 'u'),
    Letter(PcKey::kI, scan::kI, 'i'),
    Letter(PcKey::kO, scan::kO, 'o'),
    Letter(PcKey::kP, scan::kP, 'p'),
    Character(PcKey::kLeftBracket, scan::kLeftBracket, '[', '{', 0x1A1B, 0x1A00),
    Character(PcKey::kRightBracket, scan::kRightBracket, ']', '}', 0x1B1D, 0x1B00),
    Fixed(PcKey::kEnter, scan::kEnter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00),
    Letter(PcKey::kA, scan::kA, 'a'),
    Letter(PcKey::kS, scan::kS, 's'),
    Letter(PcKey::kD, scan::kD, 'd'),
    Letter(PcKey::kF, scan::kF, 'f'),
    Letter(PcKey::kG, scan::kG, 'g'),
    Letter(PcKey::kH, scan::kH, 'h'),
    Letter(PcKey::kJ, scan::kJ, 'j'),
    Letter(PcKey::kK, scan::kK, 'k'),
    Letter(PcKey::kL, scan::kL, 'l'),
    Character(PcKey::kSemicolon, scan::kSemicolon, ';', ':', kNoKey, 0x2700),
    Character(PcKey::kQuote, scan::kQuote, '\'', '"', kNoKey, 0x2800),
    Character(PcKey::kBackquote, scan::kBackquote, '`', '~', kNoKey, 0x2900),
    Character(PcKey::kBackslash, scan::kBackslash, '\\', '|', 0x2B1C, 0x2B00),
    Letter(PcKey::kZ, scan::kZ, 'z'),
    Letter(PcKey::kX, scan::kX, 'x'),
    Letter(PcKey::kC, scan::kC, 'c'),
    Letter(PcKey::kV, scan::kV, 'v'),
    Letter(PcKey::kB, scan::kB, 'b'),
    Letter(PcKey::kN, scan::kN, 'n'),
    Letter(PcKey::kM, scan::kM, 'm'),
    Character(PcKey::kComma, scan::kComma, ',', '<', kNoKey, 0x3300),
    Character(PcKey::kPeriod, scan::kPeriod, '.', '>', kNoKey, 0x3400),
    Character(PcKey::kSlash, scan::kSlash, '/', '?', kNoKey, 0x3500),
    Character(PcKey::kSpace, scan::kSpace, ' ', ' ', 0x3920, 0x3920),
    Character(PcKey::kExtraBackslash, scan::kExtraBackslash, '\\', '|', kNoKey, kNoKey),
    Fixed(PcKey::kF1, scan::kF1, 0x3B00, 0x5400, 0x5E00, 0x6800),
    Fixed(PcKey::kF2, scan::kF2, 0x3C00, 0x5500, 0x5F00, 0x6900),
    Fixed(PcKey::kF3, scan::kF3, 0x3D00, 0x5600, 0x6000, 0x6A00),
    Fixed(PcKey::kF4, scan::kF4, 0x3E00, 0x5700, 0x6100, 0x6B00),
    Fixed(PcKey::kF5, scan::kF5, 0x3F00, 0x5800, 0x6200, 0x6C00),
    Fixed(PcKey::kF6, scan::kF6, 0x4000, 0x5900, 0x6300, 0x6D00),
    Fixed(PcKey::kF7, scan::kF7, 0x4100, 0x5A00, 0x6400, 0x6E00),
    Fixed(PcKey::kF8, scan::kF8, 0x4200, 0x5B00, 0x6500, 0x6F00),
    Fixed(PcKey::kF9, scan::kF9, 0x4300, 0x5C00, 0x6600, 0x7000),
    Fixed(PcKey::kF10, scan::kF10, 0x4400, 0x5D00, 0x6700, 0x7100),
    Fixed(PcKey::kF11, scan::kF11, 0x8500, 0x8700, 0x8900, 0x8B00),
    Fixed(PcKey::kF12, scan::kF12, 0x8600, 0x8800, 0x8A00, 0x8C00),
    Fixed(PcKey::kIns, scan::kIns, 0x5200, 0x5200, 0x9200, 0xA200),
    Fixed(PcKey::kHome, scan::kHome, 0x4700, 0x4700, 0x7700, 0x9700),
    Fixed(PcKey::kPageUp, scan::kPageUp, 0x4900, 0x4900, 0x8400, 0x9900),
    Fixed(PcKey::kDel, scan::kDel, 0x5300, 0x5300, 0x9300, 0xA300),
    Fixed(PcKey::kEnd, scan::kEnd, 0x4F00, 0x4F00, 0x7500, 0x9F00),
    Fixed(PcKey::kPageDown, scan::kPageDown, 0x5100, 0x5100, 0x7600, 0xA100),
    Fixed(PcKey::kUp, scan::kUp, 0x4800, 0x4800, 0x8D00, 0x9800),
    Fixed(PcKey::kLeft, scan::kLeft, 0x4B00, 0x4B00, 0x7300, 0x9B00),
    Fixed(PcKey::kDown, scan::kDown, 0x5000, 0x5000, 0x9100, 0xA000),
    Fixed(PcKey::kRight, scan::kRight, 0x4D00, 0x4D00, 0x7400, 0x9D00),
    Keypad(PcKey::kKeypad7, scan::kHome, '7', 0x4700, 0x7700),
    Keypad(PcKey::kKeypad8, scan::kUp, '8', 0x4800, 0x8D00),
    Keypad(PcKey::kKeypad9, scan::kPageUp, '9', 0x4900, 0x8400),
    Keypad(PcKey::kKeypad4, scan::kLeft, '4', 0x4B00, 0x7300),
    Keypad(PcKey::kKeypad5, scan::kKeypad5, '5', kNoKey, 0x8F00),
    Keypad(PcKey::kKeypad6, scan::kRight, '6', 0x4D00, 0x7400),
    Keypad(PcKey::kKeypad1, scan::kEnd, '1', 0x4F00, 0x7500),
    Keypad(PcKey::kKeypad2, scan::kDown, '2', 0x5000, 0x9100),
    Keypad(PcKey::kKeypad3, scan::kPageDown, '3', 0x5100, 0x7600),
    Keypad(PcKey::kKeypad0, scan::kIns, '0', 0x5200, 0x9200),
    Keypad(PcKey::kKeypadPeriod, scan::kDel, '.', 0x5300, 0x9300),
    // The keypad's operators type their characters plain and shifted.
    Fixed(PcKey::kKeypadSlash, scan::kSlash, 0x352F, 0x352F, 0x9500, 0xA400),
    Fixed(PcKey::kKeypadStar, scan::kKeypadStar, 0x372A, 0x372A, 0x9600, 0x3700),
    Fixed(PcKey::kKeypadMinus, scan::kKeypadMinus, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00),
    Fixed(PcKey::kKeypadPlus, scan::kKeypadPlus, 0x4E2B, 0x4E2B, 0x9000, 0x4E00),
    Fixed(PcKey::kKeypadEnter, scan::kEnter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00),
    {PcKey::kPause, Kind::kPause, 0, kNoKey, kNoKey, kNoKey, kNoKey},
}};

// Every row stands at its key's place, and a stroke of a key's own (plain, or
// shifted on the keypad) carries the key's scan code.
constexpr bool RowsAreInOrder() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyRow& row = kKeys[i];
    if (static_cast<std::size_t>(row.key) != i) return false;
    const StrokeWord own = row.kind == Kind::kKeypad ? row.shifted : row.plain;
    if (row.kind != Kind::kPause && own >> 8 != row.scanCode) return false;
  }
  return static_cast<std::size_t>(PcKey::kPause) + 1 == kKeys.size();
}
static_assert(RowsAreInOrder());

const KeyRow& RowOf(PcKey key) {
  return kKeys[static_cast<std::size_t>(key)];
}

std::optional<KeyStroke> FromWord(StrokeWord word) {
  if (word == kNoKey) return std::nullopt;
  return KeyStroke{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

// The letter that a key carries on the PC's own layout, or 0.
char OwnLetter(const KeyRow& row) {
  const char plain = static_cast<char>(row.plain & 0xFF);
  return row.kind == Kind::kCharacter && plain >= 'a' && plain <= 'z' ? plain : 0;
}

// Whether the press takes the key's shifted stroke: Shift, which Num Lock
// turns round on the keypad.
bool TakesShifted(const KeyRow& row, const PcKeyPress& press) {
  return press.shift != (row.kind == Kind::kKeypad && press.numLock);
}

// Ctrl with a character key gives the control code of the letter that the
// layout puts on it. A key without a letter gives its own code, if any, but a
// key whose letter the layout takes away gives none. The space bar stays a blank.
std::optional<KeyStroke> CtrlStroke(const KeyRow& row, const PcKeyPress& press) {
  if (row.kind == Kind::kCharacter && row.key != PcKey::kSpace) {
    const char ownLetter = OwnLetter(row);
    const char letter = press.layoutLetter.value_or(ownLetter);
    if (letter != 0) return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), row.scanCode};
    if (ownLetter != 0) return std::nullopt;
  }
  return FromWord(row.ctrl);
}

// Alt with a key that the layout gives a letter is a key, even where the PC's
// own layout has none there.
std::optional<KeyStroke> AltStroke(const KeyRow& row, const PcKeyPress& press) {
  if (row.alt != kNoKey) return FromWord(row.alt);
  if (row.kind == Kind::kCharacter && press.layoutLetter.value_or(0) != 0) {
    return KeyStroke{0, row.scanCode};
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> StrokeOf(const PcKeyPress& press) {
  const KeyRow& row = RowOf(press.key);
  if (row.kind == Kind::kPause) return press.ctrl ? std::optional(kCtrlBreak) : std::nullopt;
  if (press.alt) return AltStroke(row, press);
  if (press.ctrl) return CtrlStroke(row, press);
  return FromWord(TakesShifted(row, press) ? row.shifted : row.plain);
}

bool TypesCharacter(const PcKeyPress& press) {
  if (press.alt || press.ctrl) return false;
  const KeyRow& row = RowOf(press.key);
  return row.kind == Kind::kCharacter || (row.kind == Kind::kKeypad && TakesShifted(row, press));
}

bool IsCharacterKey(PcKey key) {
  return RowOf(key).kind == Kind::kCharacter;
}

std::uint8_t ScanCodeOf(PcKey key) {
  return RowOf(key).scanCode;
}

std::optional<PcKey> KeyOfLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  for (const KeyRow& row : kKeys) {
    if (OwnLetter(row) == letter) return row.key;
  }
  return std::nullopt;
}

std::optional<PcKeyPress> PressOfCharacter(char character) {
  if (character < ' ' || character > '~') return std::nullopt;
  for (const KeyRow& row : kKeys) {
    if (row.kind != Kind::kCharacter) continue;
    if (FromWord(row.plain)->character == character) return PcKeyPress{.key = row.key};
    if (FromWord(row.shifted)->character == character) {
      return PcKeyPress{.key = row.key, .shift = true};
    }
  }
  return std::nullopt;
}

}  // namespace quorvane
