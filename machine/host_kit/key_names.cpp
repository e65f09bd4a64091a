/*
 * Translates between the key names used in scripts and the strokes the machine reads. Names are
 * mostly turned into a press on a PC keyboard first, and the stroke is derived from that press;
 * only the raw form spells out a stroke directly. The way back has no table of its own: it tries
 * candidate names and keeps the first whose stroke equals the one given, so both directions follow
 * the same rules.
 */
#include "machine/host_kit/key_names.h"

#include <cstdio>

#include "machine/pc_keyboard.h"

namespace quorvane {
namespace {

// Holds the press rather than the stroke, so character and scan codes come from StrokeOf alone.
struct NamedKey {
  std::string_view name;
  PcKeyPress press;
};

constexpr PcKeyPress Plain(PcKey key) {
  return {.key = key};
}
constexpr PcKeyPress Ctrl(PcKey key) {
  return {.key = key, .ctrl = true};
}

// In the order in which NameOfKey looks for a key's name.
constexpr NamedKey kNamedKeys[] = {
    {"space", Plain(PcKey::kSpace)},
    {"enter", Plain(PcKey::kEnter)},
    {"esc", Plain(PcKey::kEsc)},
    {"backspace", Plain(PcKey::kBackspace)},
    {"tab", Plain(PcKey::kTab)},
    {"up", Plain(PcKey::kUp)},
    {"down", Plain(PcKey::kDown)},
    {"left", Plain(PcKey::kLeft)},
    {"right", Plain(PcKey::kRight)},
    {"home", Plain(PcKey::kHome)},
    {"end", Plain(PcKey::kEnd)},
    {"pgup", Plain(PcKey::kPageUp)},
    {"pgdn", Plain(PcKey::kPageDown)},
    {"ins", Plain(PcKey::kIns)},
    {"del", Plain(PcKey::kDel)},
    {"f1", Plain(PcKey::kF1)},
    {"f2", Plain(PcKey::kF2)},
    {"f3", Plain(PcKey::kF3)},
    {"f4", Plain(PcKey::kF4)},
    {"f5", Plain(PcKey::kF5)},
    {"f6", Plain(PcKey::kF6)},
    {"f7", Plain(PcKey::kF7)},
    {"f8", Plain(PcKey::kF8)},
    {"f9", Plain(PcKey::kF9)},
    {"f10", Plain(PcKey::kF10)},
    {"f11", Plain(PcKey::kF11)},
    {"f12", Plain(PcKey::kF12)},
    {"ctrl+left", Ctrl(PcKey::kLeft)},
    {"ctrl+right", Ctrl(PcKey::kRight)},
    {"ctrl+end", Ctrl(PcKey::kEnd)},
    {"ctrl+break", Ctrl(PcKey::kPause)},
    {"ctrl+]", Ctrl(PcKey::kRightBracket)},
    {"ctrl+\\", Ctrl(PcKey::kBackslash)},
};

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
    // "3b" gives 3, then 3 * 16 + 11 = 59. Two digits cannot pass 255, so the cast below loses
    // nothing.
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

// "raw:CC:SS": a character code and a scan code, two hexadecimal digits each.
std::optional<KeyStroke> RawKey(std::string_view name) {
  constexpr std::string_view kPrefix = "raw:";
  // The length is tested first, which keeps the index of the second colon in bounds. In
  // "raw:1b:01" the digits start at 4 and 7 with the colon at 6, giving character 27 and scan code
  // 1.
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
    const std::optional<PcKey> key = KeyOfLetter(name.back());
    // This prefix has matched, so the other cannot; "ctrl+1" ends here without a key.
    if (!key) return std::nullopt;
    return StrokeOf({.key = *key, .ctrl = prefix == "ctrl+", .alt = prefix == "alt+"});
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> KeyOfCharacter(char character) {
  const std::optional<PcKeyPress> press = PressOfCharacter(character);
  if (!press) return std::nullopt;
  return StrokeOf(*press);
}

// Tries the fixed names first, then a single character, a modified letter and the raw form. Fixed
// names are matched exactly, so "Enter" is unknown, while "ctrl+A" and "ctrl+a" name the same key.
std::optional<KeyStroke> KeyFromName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return StrokeOf(named.press);
  }
  // A bare blank is refused, since the blank key goes by the name "space".
  if (name.size() == 1 && name[0] != ' ') return KeyOfCharacter(name[0]);
  if (auto key = ModifiedLetter(name)) return key;
  return RawKey(name);
}

// Goes from the most readable name to the raw form, which can express any pair of codes, so there
// is a name for every stroke. Where several names share a stroke, the first one tried wins.
std::string NameOfKey(KeyStroke key) {
  for (const NamedKey& named : kNamedKeys) {
    if (StrokeOf(named.press) == key) return std::string(named.name);
  }
  const char character = static_cast<char>(key.character);
  // The whole stroke is compared, not just the character: the same character with a different scan
  // code must fall through, or reading the name back would give another key.
  if (character != ' ' && KeyOfCharacter(character) == key) return std::string(1, character);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string ctrl = std::string("ctrl+") + letter;
    // Asking KeyFromName itself means a name is returned only if it reads back as this key.
    if (KeyFromName(ctrl) == key) return ctrl;
    const std::string alt = std::string("alt+") + letter;
    if (KeyFromName(alt) == key) return alt;
  }
  char raw[16];
  // Two digits per byte make nine characters and the terminator, well within the buffer.
  std::snprintf(raw, sizeof raw, "raw:%02x:%02x", key.character, key.scanCode);
  return raw;
}

}  // namespace quorvane
