#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/input/host_key.h"
#include "machine/input/key_repeat.h"
#include "machine/input/pad_controls.h"

namespace quorvane {

// Which keys play reads as its five actions. letters: the typed letters a, z,
// x, q and r, as the game always read them; positions: the keys at those
// letters' places on a US keyboard, whatever the layout prints on them;
// arrows: the letters, and Up, Down and the space bar for up, down and fire.
enum class KeyPreset { kLetters, kPositions, kArrows };

// What a player chooses about keys, pads and sound, by the names that the
// window's settings file, its command line and the page's settings use.
struct PlayerSettings {
  static constexpr int kFullVolume = 100;

  KeyPreset keys = KeyPreset::kLetters;
  // Per action, the keyboard keys chosen for it by their places, in place of
  // the preset's; the pad's buttons likewise.
  std::array<std::optional<std::vector<KeySource>>, kGameActions> actionKeys;
  std::array<std::optional<std::vector<PadButton>>, kGameActions> padButtons;
  RepeatTiming repeat;
  int volume = kFullVolume;  // of the beep, 0 to 100
};

// Takes the setting `name = value`: "keys" (letters, positions, arrows),
// "up", "down", "fire", "quit", "wobble" (key names), "pad-up" ... "pad-wobble"
// (pad button names), "repeat-delay" (ms, 0 to 5000), "repeat-rate" (per second,
// 1 to 100), "volume" (0 to 100). Names and values are lists of names split
// by blanks. Returns what is wrong with the setting, naming what is allowed,
// or nothing when it is taken; an unknown name leaves `settings` as it was.
std::optional<std::string> ApplyPlayerSetting(PlayerSettings& settings, std::string_view name,
                                              std::string_view value);

// Whether a shift key is chosen for an action: only then does a shift key
// pressed alone count as a key.
bool ChoosesShiftKeys(const PlayerSettings& settings);

// Whether ApplyPlayerSetting knows the name.
bool IsPlayerSetting(std::string_view name);

// The names ApplyPlayerSetting knows, for a message.
std::string PlayerSettingNames();

// The name of a preset, as the settings spell it.
std::string_view PresetName(KeyPreset preset);

}  // namespace quorvane
