#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "machine/host.h"
#include "machine/input/host_key.h"
#include "machine/input/player_settings.h"

namespace quorvane {

// Turns keys from the platform into the strokes their reader takes. A prompt
// or a wait takes what the key's label types. Play takes the letter of the
// action that the player chose the key for (by the preset or a remap, by its
// place, its pad button or its on-screen button); a key that types one of the
// action letters but is not chosen for that action does nothing in play, and
// every other key goes to play as it types.
class PlayControls {
 public:
  explicit PlayControls(const PlayerSettings& settings = {});

  std::vector<KeyStroke> StrokesFor(KeyReader reader, const std::vector<HostKey>& keys) const;

  // The stroke that play reads for the key, or nothing.
  std::optional<KeyStroke> ForPlay(const HostKey& key) const;

 private:
  std::optional<GameAction> ChosenAction(const KeySource& source) const;

  // Per action: the keys chosen for it, and whether its letter typed by any
  // key still does it.
  std::array<std::vector<KeySource>, kGameActions> sources_;
  std::array<bool, kGameActions> byLetter_{};
};

// The stroke of the letter that does the action in play: a, z, x, q or r.
KeyStroke ActionStroke(GameAction action);

// A line for the player about the keys of play under these settings, such as
// "Keys: a up, z down, x fire, q quit".
std::string KeysLine(const PlayerSettings& settings);

}  // namespace quorvane
