/*
 * Settings are kept as the accepted texts by name, and after each accepted change everything
 * derived from them is rebuilt from the defaults.
 */
#include "machine/web/page_controls.h"

namespace quorvane {

std::optional<std::string> PageControls::Set(std::string_view name, std::string_view value) {
  if (value.empty()) {
    if (!IsPlayerSetting(name)) return "\"" + std::string(name) + "\" is no setting";
    const auto found = chosen_.find(name);
    if (found != chosen_.end()) chosen_.erase(found);
  } else {
    // The value is tried on a copy, so a refused one leaves chosen_, settings_ and the input as
    // they were.
    PlayerSettings settings = settings_;
    if (auto fault = ApplyPlayerSetting(settings, name, value)) return fault;
    chosen_[std::string(name)] = std::string(value);
  }
  Rebuild();
  return std::nullopt;
}

void PageControls::Rebuild() {
  settings_ = {};
  for (const auto& [name, value] : chosen_) ApplyPlayerSetting(settings_, name, value);
  controls_ = PlayControls(settings_);
  input_.SetRepeat(settings_.repeat);
  input_.KeepShiftKeys(ChoosesShiftKeys(settings_));
}

std::vector<KeyStroke> PageControls::Take(KeyReader reader, int& typed) {
  const std::vector<HostKey> keys = input_.TakeAll();
  typed = 0;
  // A shift key kept for play has no stroke and adds nothing to this count.
  for (const HostKey& key : keys) typed += key.stroke ? 1 : 0;
  return controls_.StrokesFor(reader, keys);
}

double PageControls::BeepGain() const {
  return muted_ ? 0 : kFullBeepGain * settings_.volume / PlayerSettings::kFullVolume;
}

}  // namespace quorvane
