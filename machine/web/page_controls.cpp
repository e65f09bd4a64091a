#include "machine/web/page_controls.h"

namespace quorvane {

std::optional<std::string> PageControls::Set(std::string_view name, std::string_view value) {
  PlayerSettings settings = settings_;
  if (auto fault = ApplyPlayerSetting(settings, name, value)) return fault;
  settings_ = settings;
  controls_ = PlayControls(settings_);
  input_.SetRepeat(settings_.repeat);
  return std::nullopt;
}

std::vector<KeyStroke> PageControls::Take(KeyReader reader, int& typed) {
  const std::vector<HostKey> keys = input_.TakeAll();
  typed = 0;
  for (const HostKey& key : keys) typed += key.stroke ? 1 : 0;
  return controls_.StrokesFor(reader, keys);
}

double PageControls::BeepGain() const {
  return muted_ ? 0 : kFullBeepGain * settings_.volume / PlayerSettings::kFullVolume;
}

}  // namespace quorvane
