#include "machine/input/player_settings.h"

#include <charconv>
#include <cstddef>

#include "machine/input/control_names.h"

namespace quorvane {
namespace {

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

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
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
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A list of names, each turned into what it names by `named`.
template <typename Thing, typename Named>
std::optional<std::string> TakeList(std::optional<std::vector<Thing>>& into, std::string_view name,
                                    std::string_view value, Named named,
                                    const std::string& allowed) {
  std::vector<Thing> things;
  for (const std::string_view word : Words(value)) {
    const std::optional<Thing> thing = named(word);
    if (!thing) return Quoted(word) + " is no name for " + std::string(name) + "; use " + allowed;
    things.push_back(*thing);
  }
  if (things.empty()) return std::string(name) + " needs one or more names: " + allowed;
  into = std::move(things);
  return std::nullopt;
}

std::optional<std::string> TakeNumber(int& into, std::string_view name, std::string_view value,
                                      int lowest, int highest, std::string_view unit) {
  const std::optional<int> number = NumberIn(value, lowest, highest);
  if (!number) {
    return Quoted(value) + " is no value for " + std::string(name) + "; use a whole number of " +
           std::string(unit) + " from " + std::to_string(lowest) + " to " + std::to_string(highest);
  }
  into = *number;
  return std::nullopt;
}

}  // namespace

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
      if (named.name == value) {
        settings.keys = named.preset;
        return std::nullopt;
      }
    }
    return Quoted(value) + " is no key preset; use letters, positions or arrows";
  }
  if (const auto action = ActionNamed(name)) {
    return TakeList(settings.actionKeys[*action], name, value, KeyPlaceNamed, KeyPlaceNames());
  }
  if (name.substr(0, kPadPrefix.size()) == kPadPrefix) {
    if (const auto action = ActionNamed(name.substr(kPadPrefix.size()))) {
      return TakeList(settings.padButtons[*action], name, value, PadButtonNamed, PadButtonNames());
    }
  }
  if (name == "repeat-delay") {
    int delay = 0;
    if (auto wrong = TakeNumber(delay, name, value, 0, 5000, "milliseconds")) return wrong;
    settings.repeat.delay = std::chrono::milliseconds(delay);
    return std::nullopt;
  }
  if (name == "repeat-rate") {
    return TakeNumber(settings.repeat.perSecond, name, value, 1, 100, "repeats a second");
  }
  if (name == "volume") return TakeNumber(settings.volume, name, value, 0, 100, "percent");
  return Quoted(name) + " is no setting; the settings are " + PlayerSettingNames();
}

bool IsPlayerSetting(std::string_view name) {
  if (name == "keys" || name == "repeat-delay" || name == "repeat-rate" || name == "volume") {
    return true;
  }
  if (name.substr(0, kPadPrefix.size()) == kPadPrefix) name.remove_prefix(kPadPrefix.size());
  return ActionNamed(name).has_value();
}

std::string PlayerSettingNames() {
  return "keys, up, down, fire, quit, wobble, pad-up, pad-down, pad-fire, pad-quit, pad-wobble, "
         "repeat-delay, repeat-rate, volume";
}

}  // namespace quorvane
