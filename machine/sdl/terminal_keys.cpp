#include "machine/sdl/terminal_keys.h"

#include <cstdint>
#include <optional>

#include "machine/pc_characters.h"
#include "machine/pc_keyboard.h"

namespace quorvane {
namespace {

constexpr char kEscape = 0x1B;

PcKeyPress Plain(PcKey key) {
  return {.key = key};
}
PcKeyPress Ctrl(PcKey key) {
  return {.key = key, .ctrl = true};
}

// The key press that sends a control code (0 to 31, or 127).
std::optional<PcKeyPress> PressOfControlCode(std::uint8_t code) {
  switch (code) {
    case '\r':
    case '\n':
      return Plain(PcKey::kEnter);
    case 0x7F:
    case 0x08:
      return Plain(PcKey::kBackspace);
    case '\t':
      return Plain(PcKey::kTab);
    case 0x00:  // Ctrl+Space or Ctrl+2
      return Ctrl(PcKey::k2);
    case 0x1C:
      return Ctrl(PcKey::kBackslash);
    case 0x1D:
      return Ctrl(PcKey::kRightBracket);
    case 0x1E:
      return Ctrl(PcKey::k6);
    case 0x1F:
      return Ctrl(PcKey::kMinus);
    default:
      break;
  }
  if (code >= 1 && code <= 26) return Ctrl(*KeyOfLetter(static_cast<char>('a' + code - 1)));
  return std::nullopt;
}

// The shift keys that an escape sequence's modifier parameter holds:
// 1 + (1 for Shift, 2 for Alt, 4 for Ctrl); any other (Meta, 8) counts as Shift.
PcKeyPress WithModifiers(PcKey key, int modifier) {
  const int bits = modifier - 1;
  return {.key = key,
          .shift = bits > 0,
          .ctrl = bits > 0 && (bits & 4) != 0,
          .alt = bits > 0 && (bits & 2) != 0};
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

// A typed character: a letter or the blank carries the scan code of its key on
// the PC's own layout, any other character none.
KeyStroke CharacterStroke(char code) {
  if (code == ' ' || KeyOfLetter(code)) return *StrokeOf(*PressOfCharacter(code));
  return {static_cast<std::uint8_t>(code), 0};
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
        Add(PressOfControlCode(static_cast<std::uint8_t>(byte)));
        ++at_;
      } else {
        Characters();
      }
    }
    return keys_;
  }

 private:
  void Add(const std::optional<PcKeyPress>& press) {
    if (!press) return;
    if (const std::optional<KeyStroke> key = StrokeOf(*press)) keys_.push_back(*key);
  }

  // A run of printable characters, up to the next control code.
  void Characters() {
    const std::size_t start = at_;
    while (at_ < bytes_.size() && static_cast<std::uint8_t>(bytes_[at_]) >= 0x20 &&
           bytes_[at_] != 0x7F) {
      ++at_;
    }
    for (const char code : ToPcCharacters(bytes_.substr(start, at_ - start))) {
      keys_.push_back(CharacterStroke(code));
    }
  }

  void Escape() {
    ++at_;
    if (at_ == bytes_.size()) {
      Add(Plain(PcKey::kEsc));
      return;
    }
    const char next = bytes_[at_];
    if (next == '[' || next == 'O') {
      ++at_;
      Sequence();
    } else if (next == kEscape) {
      Add(Plain(PcKey::kEsc));
    } else if (next == '\r') {
      Add(PcKeyPress{.key = PcKey::kEnter, .alt = true});
      ++at_;
    } else {
      if (const std::optional<PcKey> letter = KeyOfLetter(next)) {
        Add(PcKeyPress{.key = *letter, .alt = true});
      }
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
      if (const std::optional<PcKey> key = KeyOfNumber(number)) Add(WithModifiers(*key, modifier));
      return;
    }
    if (const std::optional<PcKey> key = KeyOfFinal(final)) {
      // "Esc [ 1 ; m X" carries the modifiers of a lettered key; Esc [ Z is Shift+Tab.
      Add(final == 'Z' ? PcKeyPress{.key = *key, .shift = true} : WithModifiers(*key, modifier));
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
