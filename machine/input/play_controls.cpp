/*
 * Builds a table of the key sources that stand for each action, once per set of settings, and
 * reads keys against it. In play a key is first looked up by where it came from; only when no
 * action claims it does its typed stroke count, and an action's letter may then be held back. A
 * prompt bypasses the table and takes the stroke as typed.
 */
#include "machine/input/play_controls.h"

#include <algorithm>
#include <cstddef>

#include "machine/input/control_names.h"

namespace quorvane {
namespace {

// Indexed by GameAction, so the order must follow the enum. KeyOfLetter's answer for these letters
// is dereferenced unchecked, so each one needs a key.
constexpr std::array<char, kGameActions> kActionLetters{'a', 'z', 'x', 'q', 'r'};

// The pad's buttons for the actions unless the player chose others.
constexpr std::array<PadButton, kGameActions> kPadDefaults{PadButton::kDpadUp, PadButton::kDpadDown,
                                                           PadButton::kSouth, PadButton::kBack,
                                                           PadButton::kNorth};

// The keys that a preset chooses by place. An empty list does not leave the action without a key:
// under letters and arrows the typed letter still does it, through byLetter_.
std::vector<KeySource> PresetKeys(KeyPreset preset, GameAction action) {
  const std::size_t i = static_cast<std::size_t>(action);
  switch (preset) {
    case KeyPreset::kLetters:
      return {};
    case KeyPreset::kPositions:
      return {KeySource::Key(*KeyOfLetter(kActionLetters[i]))};
    case KeyPreset::kArrows:
      switch (action) {
        case GameAction::kUp:
          return {KeySource::Key(PcKey::kUp)};
        case GameAction::kDown:
          return {KeySource::Key(PcKey::kDown)};
        case GameAction::kFire:
          return {KeySource::Key(PcKey::kSpace)};
        case GameAction::kQuit:
        case GameAction::kWobble:
          return {};
      }
  }
  return {};
}

}  // namespace

KeyStroke ActionStroke(GameAction action) {
  const char letter = kActionLetters[static_cast<std::size_t>(action)];
  return {static_cast<std::uint8_t>(letter), ScanCodeOf(*KeyOfLetter(letter))};
}

PlayControls::PlayControls(const PlayerSettings& settings) {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    const auto action = static_cast<GameAction>(i);
    const auto& chosen = settings.actionKeys[i];
    sources_[i] = chosen ? *chosen : PresetKeys(settings.keys, action);
    // A remap or the positions preset turns the typed letter off for this action: once fire is
    // moved to another key, typing x gives play nothing.
    byLetter_[i] = !chosen && settings.keys != KeyPreset::kPositions;
    const auto& buttons = settings.padButtons[i];
    for (const PadButton button : buttons ? *buttons : std::vector{kPadDefaults[i]}) {
      sources_[i].push_back(KeySource::Pad(button));
    }
    // Added whatever the settings say, so a remap never cuts off the on-screen buttons.
    sources_[i].push_back(KeySource::Touch(action));
  }
}

std::optional<GameAction> PlayControls::ChosenAction(const KeySource& source) const {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    // A source chosen for two actions does the one that comes first in the enum.
    if (std::find(sources_[i].begin(), sources_[i].end(), source) != sources_[i].end()) {
      return static_cast<GameAction>(i);
    }
  }
  return std::nullopt;
}

std::optional<KeyStroke> PlayControls::ForPlay(const HostKey& key) const {
  // Looked up before the stroke is tested, so that a chosen key without a stroke, such as a shift
  // key alone, still acts.
  if (const std::optional<GameAction> action = ChosenAction(key.source)) {
    return ActionStroke(*action);
  }
  if (!key.stroke) return std::nullopt;
  for (std::size_t i = 0; i < kActionLetters.size(); ++i) {
    // The letter from a pad button is the pad's own choice: it acts through
    // the pad's buttons only.
    const bool mayAct = byLetter_[i] && key.source.kind != KeySource::Kind::kPadButton;
    if (key.stroke->character == kActionLetters[i] && !mayAct) return std::nullopt;
  }
  return key.stroke;
}

std::string KeysLine(const PlayerSettings& settings) {
  // Indexed like the actions; wobble, the fifth, is left out of the line.
  constexpr std::array<const char*, 4> kShown{"up", "down", "fire", "quit"};
  std::string line = settings.keys == KeyPreset::kPositions ? "Keys (US places):" : "Keys:";
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    const auto action = static_cast<GameAction>(i);
    const auto& chosen = settings.actionKeys[i];
    std::vector<std::string> names;
    for (const KeySource& place : chosen ? *chosen : PresetKeys(settings.keys, action)) {
      names.push_back(KeyPlaceName(place));
    }
    // The same condition as byLetter_ in the constructor. The two must change together, or the
    // line would name letters that play does not read.
    if (!chosen && settings.keys != KeyPreset::kPositions) {
      names.push_back(std::string(1, kActionLetters[i]));
    }
    line += i == 0 ? " " : ", ";
    for (std::size_t n = 0; n < names.size(); ++n) line += (n == 0 ? "" : "/") + names[n];
    line += std::string(" ") + kShown[i];
  }
  return line;
}

std::vector<KeyStroke> PlayControls::StrokesFor(KeyReader reader,
                                                const std::vector<HostKey>& keys) const {
  std::vector<KeyStroke> strokes;
  for (const HostKey& key : keys) {
    const std::optional<KeyStroke> stroke = reader == KeyReader::kPlay ? ForPlay(key) : key.stroke;
    if (stroke) strokes.push_back(*stroke);
  }
  return strokes;
}

}  // namespace quorvane
