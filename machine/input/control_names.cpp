/*
 * Converts between the text names of controls and the values that stand for them, in both
 * directions for keys and from name to value for pad buttons. The key lookups share the tables of
 * named places and keypad digits, and KeyPlaceName tries single characters through KeyPlaceNamed,
 * so the two agree on what a character means. Keys and pad buttons have separate tables, which
 * lets "up" or "left" name one of each. Matching is exact and case-sensitive, and a failed lookup
 * gives an empty result.
 */
#include "machine/input/control_names.h"

#include <array>
#include <cstddef>

namespace quorvane {
namespace {

struct NamedPlace {
  std::string_view name;
  KeySource place;
};

// The places whose names are not their own character, and the shift keys.
const std::array kNamedPlaces{
    NamedPlace{"space", KeySource::Key(PcKey::kSpace)},
    NamedPlace{"enter", KeySource::Key(PcKey::kEnter)},
    NamedPlace{"esc", KeySource::Key(PcKey::kEsc)},
    NamedPlace{"backspace", KeySource::Key(PcKey::kBackspace)},
    NamedPlace{"tab", KeySource::Key(PcKey::kTab)},
    NamedPlace{"up", KeySource::Key(PcKey::kUp)},
    NamedPlace{"down", KeySource::Key(PcKey::kDown)},
    NamedPlace{"left", KeySource::Key(PcKey::kLeft)},
    NamedPlace{"right", KeySource::Key(PcKey::kRight)},
    NamedPlace{"home", KeySource::Key(PcKey::kHome)},
    NamedPlace{"end", KeySource::Key(PcKey::kEnd)},
    NamedPlace{"pgup", KeySource::Key(PcKey::kPageUp)},
    NamedPlace{"pgdn", KeySource::Key(PcKey::kPageDown)},
    NamedPlace{"ins", KeySource::Key(PcKey::kIns)},
    NamedPlace{"del", KeySource::Key(PcKey::kDel)},
    NamedPlace{"kpenter", KeySource::Key(PcKey::kKeypadEnter)},
    NamedPlace{"lctrl", KeySource::Shift(ShiftKey::kLeftCtrl)},
    NamedPlace{"rctrl", KeySource::Shift(ShiftKey::kRightCtrl)},
    NamedPlace{"lshift", KeySource::Shift(ShiftKey::kLeftShift)},
    NamedPlace{"rshift", KeySource::Shift(ShiftKey::kRightShift)},
    NamedPlace{"lalt", KeySource::Shift(ShiftKey::kLeftAlt)},
};

// Indexed by the digit itself, so the order matters: entry 7 has to be the key for "kp7".
constexpr std::array<PcKey, 10> kKeypadDigits{
    PcKey::kKeypad0, PcKey::kKeypad1, PcKey::kKeypad2, PcKey::kKeypad3, PcKey::kKeypad4,
    PcKey::kKeypad5, PcKey::kKeypad6, PcKey::kKeypad7, PcKey::kKeypad8, PcKey::kKeypad9};

struct NamedButton {
  std::string_view name;
  PadButton button;
};

// PadButton::kOther has no entry, so no name leads to it.
constexpr std::array kNamedButtons{
    NamedButton{"south", PadButton::kSouth},
    NamedButton{"east", PadButton::kEast},
    NamedButton{"west", PadButton::kWest},
    NamedButton{"north", PadButton::kNorth},
    NamedButton{"back", PadButton::kBack},
    NamedButton{"start", PadButton::kStart},
    NamedButton{"guide", PadButton::kGuide},
    NamedButton{"lshoulder", PadButton::kLeftShoulder},
    NamedButton{"rshoulder", PadButton::kRightShoulder},
    NamedButton{"lstick", PadButton::kLeftStick},
    NamedButton{"rstick", PadButton::kRightStick},
    NamedButton{"up", PadButton::kDpadUp},
    NamedButton{"down", PadButton::kDpadDown},
    NamedButton{"left", PadButton::kDpadLeft},
    NamedButton{"right", PadButton::kDpadRight},
};

}  // namespace

std::optional<KeySource> KeyPlaceNamed(std::string_view name) {
  for (const NamedPlace& named : kNamedPlaces) {
    if (named.name == name) return named.place;
  }
  // Exactly one digit may follow "kp": "kp10" has four characters and falls through to the end.
  if (name.size() == 3 && name.substr(0, 2) == "kp" && name[2] >= '0' && name[2] <= '9') {
    return KeySource::Key(kKeypadDigits[static_cast<std::size_t>(name[2] - '0')]);
  }
  // The whole text is compared, so "f01" and "f13" match nothing, and a lone "f" goes on to the
  // character lookup. The cast relies on the function keys having consecutive values: "f10" gives
  // kF1 + 9.
  for (int number = 1; number <= 12; ++number) {
    if (name == "f" + std::to_string(number)) {
      return KeySource::Key(static_cast<PcKey>(static_cast<int>(PcKey::kF1) + number - 1));
    }
  }
  // A character names the key that types it on a US keyboard, unshifted.
  if (name.size() == 1) {
    // A character that needs shift is refused, since a name stands for a key and not for a shifted
    // stroke. The blank is refused too, leaving "space" as that key's one name.
    const std::optional<PcKeyPress> press = PressOfCharacter(name[0]);
    if (press && !press->shift && name[0] != ' ') return KeySource::Key(press->key);
  }
  return std::nullopt;
}

std::string KeyPlaceName(const KeySource& place) {
  for (const NamedPlace& named : kNamedPlaces) {
    if (named.place == place) return std::string(named.name);
  }
  for (std::size_t digit = 0; digit < kKeypadDigits.size(); ++digit) {
    if (KeySource::Key(kKeypadDigits[digit]) == place) return "kp" + std::to_string(digit);
  }
  for (int number = 1; number <= 12; ++number) {
    if (KeySource::Key(static_cast<PcKey>(static_cast<int>(PcKey::kF1) + number - 1)) == place) {
      return "f" + std::to_string(number);
    }
  }
  // Runs over the printable ASCII characters after the blank and returns the first that
  // KeyPlaceNamed maps to this place, so the name found reads back as the same place.
  for (char c = '!'; c <= '~'; ++c) {
    const std::string name(1, c);
    if (KeyPlaceNamed(name) == place) return name;
  }
  return {};
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  for (const NamedButton& named : kNamedButtons) {
    if (named.name == name) return named.button;
  }
  return std::nullopt;
}

// Written out by hand, so a name added to the key tables has to be added here as well.
std::string KeyPlaceNames() {
  return "a key's name: a character of the unshifted US keyboard (a, 1, -), space, enter, esc, "
         "backspace, tab, up, down, left, right, home, end, pgup, pgdn, ins, del, f1 to f12, kp0 "
         "to kp9, kpenter, lctrl, rctrl, lshift, rshift, lalt";
}

// Built from the table, so it follows any change to the button names.
std::string PadButtonNames() {
  std::string names = "a pad button's name:";
  for (const NamedButton& named : kNamedButtons) {
    names += ' ';
    names += named.name;
  }
  return names;
}

}  // namespace quorvane
