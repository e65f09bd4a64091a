/*
 * Reads settings given as a name and a text value into PlayerSettings, and words the refusal when
 * one cannot be taken. ApplyPlayerSetting picks the reader by the name: the preset table, a list
 * of key or button names, or a number with its range. The settings are written only after the
 * whole value has been read, so a refused value leaves the earlier choice in place.
 */
#include "machine/input/player_settings.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>

#include "machine/input/control_names.h"
#include "machine/printable_text.h"

namespace quorvane {
namespace {

// Indexed by GameAction: the position found here picks the entry of actionKeys or padButtons.
constexpr std::array<std::string_view, kGameActions> kActionNames{"up", "down", "fire", "quit",
                                                                  "wobble"};
constexpr std::string_view kPadPrefix = "pad-";

struct NamedPreset {
  std::string_view name;
  KeyPreset preset;
};
constexpr std::array kPresets{NamedPreset{"letters", KeyPreset::kLetters},
                              NamedPreset{"positions", KeyPreset::kPositions},
                              NamedPreset{"arrows", KeyPreset::kArrows}};

std::optional<std::size_t> ActionNamed(std::string_view name) {
  for (std::size_t i = 0; i < kActionNames.size(); ++i) {
    if (kActionNames[i] == name) return i;
  }
  return std::nullopt;
}

// The views point into `text` and are good only while its characters live. Blank text gives no
// words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
    // When the last word runs to the end, find_first_of gives npos, the largest value, and the
    // minimum turns it into the text's size.
    const std::size_t end = std::min(text.find_first_of(" \t", begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

// The whole number `text` spells, if it lies in [lowest, highest].
std::optional<int> NumberIn(std::string_view text, int lowest, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not belong to the number, so the end is checked
  // too: "30x" stops after 30 and is refused. Empty text, a leading blank and a plus sign are
  // errors already.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

// The parts of a message, one after another; one place that builds them keeps
// the page's program small.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

std::string Number(int number) {
  // Enough for a 32-bit int, whose longest form, -2147483648, takes 11 characters. to_chars writes
  // no terminator, so the string is built from the two ends.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string(digits, end);
}

// A list of names, each turned into what it names by `named`.
template <typename Thing, typename Named>
std::optional<std::string> TakeList(std::optional<std::vector<Thing>>& into, std::string_view name,
                                    std::string_view value, Named named,
                                    const std::string& allowed) {
  // Gathered apart from `into`, so that one unknown name late in the list does not leave half of
  // it taken.
  std::vector<Thing> things;
  for (const std::string_view word : Words(value)) {
    const std::optional<Thing> thing = named(word);
    if (!thing)
      return Joined({"\"", PrintableText(word), "\" is no name for ", name, "; use ", allowed});
    things.push_back(*thing);
  }
  // A blank value is refused, so a list taken here always holds at least one choice and cannot
  // leave an action with an empty one.
  if (things.empty()) return Joined({name, " needs one or more names: ", allowed});
  into = std::move(things);
  return std::nullopt;
}

std::optional<std::string> TakeNumber(int& into, std::string_view name, std::string_view value,
                                      int lowest, int highest, std::string_view unit) {
  const std::optional<int> number = NumberIn(value, lowest, highest);
  if (!number) {
    return Joined({"\"", PrintableText(value), "\" is no value for ", name,
                   "; use a whole number of ", unit, " from ", Number(lowest), " to ",
                   Number(highest)});
  }
  into = *number;
  return std::nullopt;
}

}  // namespace

// Gives an empty name for a value that is not in the table.
std::string_view PresetName(KeyPreset preset) {
  for (const NamedPreset& named : kPresets) {
    if (named.preset == preset) return named.name;
  }
  return {};
}

std::optional<std::string> ApplyPlayerSetting(PlayerSettings& settings, std::string_view name,
                                              std::string_view value) {
  if (name == "keys") {
    for (const NamedPreset& named : kPresets) {
      // The value must match whole: unlike the lists of names, it is not split at blanks, so
      // "arrows " is refused.
      if (named.name == value) {
        settings.keys = named.preset;
        return std::nullopt;
      }
    }
    return Joined(
        {"\"", PrintableText(value), "\" is no key preset; use letters, positions or arrows"});
  }
  if (const auto action = ActionNamed(name)) {
    return TakeList(
        settings.actionKeys[*action], name, value,
        [](std::string_view word) { return KeyPlaceNamed(word); }, KeyPlaceNames());
  }
  // For a name shorter than the prefix substr gives just the name, which then fails to match. An
  // unknown action after the prefix falls through to the last message.
  if (name.substr(0, kPadPrefix.size()) == kPadPrefix) {
    if (const auto action = ActionNamed(name.substr(kPadPrefix.size()))) {
      return TakeList(
          settings.padButtons[*action], name, value,
          [](std::string_view word) { return PadButtonNamed(word); }, PadButtonNames());
    }
  }
  if (name == "repeat-delay") {
    // Read into a local int because the setting is held as milliseconds; it is stored only once
    // the range check has passed.
    int delay = 0;
    if (auto wrong = TakeNumber(delay, name, value, 0, 5000, "milliseconds")) return wrong;
    settings.repeat.delay = std::chrono::milliseconds(delay);
    return std::nullopt;
  }
  if (name == "repeat-rate") {
    return TakeNumber(settings.repeat.perSecond, name, value, 1, 100, "repeats a second");
  }
  if (name == "volume") return TakeNumber(settings.volume, name, value, 0, 100, "percent");
  return Joined(
      {"\"", PrintableText(name), "\" is no setting; the settings are ", PlayerSettingNames()});
}

bool ChoosesShiftKeys(const PlayerSettings& settings) {
  for (const auto& keys : settings.actionKeys) {
    // An action left to its preset can be skipped, since PresetKeys gives no shift keys.
    if (!keys) continue;
    for (const KeySource& key : *keys) {
      if (key.kind == KeySource::Kind::kShiftKey) return true;
    }
  }
  return false;
}

bool IsPlayerSetting(std::string_view name) {
  if (name == "keys" || name == "repeat-delay" || name == "repeat-rate" || name == "volume") {
    return true;
  }
  // With the prefix gone only action names are tried, so "pad-up" is known and "pad-volume" is
  // not. A new setting must be added here, in ApplyPlayerSetting and in PlayerSettingNames.
  if (name.substr(0, kPadPrefix.size()) == kPadPrefix) name.remove_prefix(kPadPrefix.size());
  return ActionNamed(name).has_value();
}

std::string PlayerSettingNames() {
  return "keys, up, down, fire, quit, wobble, pad-up, pad-down, pad-fire, pad-quit, pad-wobble, "
         "repeat-delay, repeat-rate, volume";
}

}  // namespace quorvane
