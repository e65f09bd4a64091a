#include "machine/sdl/terminal_keys.h"

#include <cstdint>
#include <optional>

#include "machine/sdl/pc_characters.h"
#include "machine/sdl/pc_keyboard.h"

namespace quorvane {
namespace {

constexpr char kEscape = 0x1B;

// The key a control code (0 to 31, or 127) stands for.
std::optional<KeyStroke> ControlKey(std::uint8_t code) {
  switch (code) {
    case '\r':
    case '\n':
      return StrokeOf(PcKey::kEnter, KeyShift::kPlain);
    case 0x7F:
    case 0x08:
      return StrokeOf(PcKey::kBackspace, KeyShift::kPlain);
    case '\t':
      return StrokeOf(PcKey::kTab, KeyShift::kPlain);
    case 0x00:  // Ctrl+Space or Ctrl+2
      return ModifiedCharacterKey(0x03, 0, KeyShift::kCtrl);
    case 0x1C:
      return ModifiedCharacterKey(scan::kBackslash, 0, KeyShift::kCtrl);
    case 0x1D:
      return ModifiedCharacterKey(scan::kRightBracket, 0, KeyShift::kCtrl);
    case 0x1E:
      return ModifiedCharacterKey(0x07, 0, KeyShift::kCtrl);
    case 0x1F:
      return ModifiedCharacterKey(0x0C, 0, KeyShift::kCtrl);
    default:
      break;
  }
  if (code >= 1 && code <= 26) {
    const char letter = static_cast<char>('a' + code - 1);
    return KeyStroke{code, scan::OfLetter(letter)};
  }
  return std::nullopt;
}

// The shift state that an escape sequence's modifier parameter gives:
// 1 + (1 for Shift, 2 for Alt, 4 for Ctrl).
KeyShift ShiftOfParameter(int modifier) {
  const int bits = modifier - 1;
  if (bits <= 0) return KeyShift::kPlain;
  if ((bits & 2) != 0) return KeyShift::kAlt;
  if ((bits & 4) != 0) return KeyShift::kCtrl;
  return KeyShift::kShift;
}

// The key that ends "Esc [" or "Esc O" with the final letter.
std::optional<PcKey> KeyOfFinal(char final) {
  switch (final) {
    case 'A':
      return PcKey::kUp;
    case 'B':
      return PcKey::kDown;
    case 'C':
      return PcKey::kRight;
    case 'D':
      return PcKey::kLeft;
    case 'H':
      return PcKey::kHome;
    case 'F':
      return PcKey::kEnd;
    case 'P':
      return PcKey::kF1;
    case 'Q':
      return PcKey::kF2;
    case 'R':
      return PcKey::kF3;
    case 'S':
      return PcKey::kF4;
    case 'Z':  // Shift+Tab
      return PcKey::kTab;
    default:
      return std::nullopt;
  }
}

// The key of "Esc [ number ~".
std::optional<PcKey> KeyOfNumber(int number) {
  switch (number) {
    case 1:
    case 7:
      return PcKey::kHome;
    case 2:
      return PcKey::kIns;
    case 3:
      return PcKey::kDel;
    case 4:
    case 8:
      return PcKey::kEnd;
    case 5:
      return PcKey::kPageUp;
    case 6:
      return PcKey::kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<PcKey>(static_cast<int>(PcKey::kF6) + number - 17);
    case 23:
      return PcKey::kF11;
    case 24:
      return PcKey::kF12;
    default:
      return std::nullopt;
  }
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : bytes_(bytes) {}

  std::vector<KeyStroke> Run() {
    while (at_ < bytes_.size()) {
      const char byte = bytes_[at_];
      if (byte == kEscape) {
        Escape();
      } else if (static_cast<std::uint8_t>(byte) < 0x20 || byte == 0x7F) {
        Add(ControlKey(static_cast<std::uint8_t>(byte)));
        ++at_;
      } else {
        Characters();
      }
    }
    return keys_;
  }

 private:
  void Add(std::optional<KeyStroke> key) {
    if (key) keys_.push_back(*key);
  }

  // A run of printable characters, up to the next control code.
  void Characters() {
    const std::size_t start = at_;
    while (at_ < bytes_.size() && static_cast<std::uint8_t>(bytes_[at_]) >= 0x20 &&
           bytes_[at_] != 0x7F) {
      ++at_;
    }
    for (const char code : ToPcCharacters(bytes_.substr(start, at_ - start))) {
      const std::uint8_t scanCode = code == ' ' ? scan::kSpace : scan::OfLetter(code);
      keys_.push_back({static_cast<std::uint8_t>(code), scanCode});
    }
  }

  void Escape() {
    ++at_;
    if (at_ == bytes_.size()) {
      Add(StrokeOf(PcKey::kEsc, KeyShift::kPlain));
      return;
    }
    const char next = bytes_[at_];
    if (next == '[' || next == 'O') {
      ++at_;
      Sequence();
    } else if (next == kEscape) {
      Add(StrokeOf(PcKey::kEsc, KeyShift::kPlain));
    } else if (next == '\r') {
      Add(StrokeOf(PcKey::kEnter, KeyShift::kAlt));
      ++at_;
    } else {
      const std::uint8_t letterScan = scan::OfLetter(next);
      if (letterScan != 0) Add(ModifiedCharacterKey(letterScan, next, KeyShift::kAlt));
      ++at_;
    }
  }

  // The rest of "Esc [" or "Esc O": numeric parameters separated by ";", then
  // a final byte from '@' to '~'.
  void Sequence() {
    int parameters[2] = {0, 0};
    int count = 0;
    while (at_ < bytes_.size()) {
      const char byte = bytes_[at_++];
      if (byte >= '0' && byte <= '9') {
        if (count == 0) count = 1;
        if (count <= 2 && parameters[count - 1] < 1000) {
          parameters[count - 1] = parameters[count - 1] * 10 + (byte - '0');
        }
      } else if (byte == ';') {
        count = count == 0 ? 2 : count + 1;
      } else if (byte >= '@' && byte <= '~') {
        Final(byte, parameters[0], parameters[1]);
        return;
      } else {
        return;  // not a key sequence
      }
    }
  }

  void Final(char final, int number, int modifier) {
    if (final == '~') {
      if (const std::optional<PcKey> key = KeyOfNumber(number)) {
        Add(StrokeOf(*key, ShiftOfParameter(modifier)));
      }
      return;
    }
    if (const std::optional<PcKey> key = KeyOfFinal(final)) {
      // "Esc [ 1 ; m X" carries the modifiers of a lettered key; Esc [ Z is Shift+Tab.
      const KeyShift shift = final == 'Z' ? KeyShift::kShift : ShiftOfParameter(modifier);
      Add(StrokeOf(*key, shift));
    }
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::vector<KeyStroke> keys_;
};

}  // namespace

std::vector<KeyStroke> ParseTerminalKeys(std::string_view bytes) {
  return Parser(bytes).Run();
}

}  // namespace quorvane
