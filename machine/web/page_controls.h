#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host.h"
#include "machine/input/play_controls.h"
#include "machine/input/player_settings.h"
#include "machine/web/page_input.h"

namespace quorvane {

// The page's input with what its player chose: the settings as the page's
// settings panel gives them, the keys that play reads, the beep's volume and
// whether it is muted.
class PageControls {
 public:
  // The page's beep at full volume, as a share of the loudest sound.
  static constexpr double kFullBeepGain = 0.08;

  explicit PageControls(std::function<void(const HostKey&)> queued) : input_(std::move(queued)) {}

  PageInput& Input() { return input_; }

  // Takes one setting by its name, as the settings file would; what is wrong
  // with it, or nothing. An empty value takes the setting back to its default.
  std::optional<std::string> Set(std::string_view name, std::string_view value);

  // The line about the keys of play for the page's footer.
  std::string KeysLine() const { return quorvane::KeysLine(settings_); }

  // The keys kept since the last call, as the reader takes them, and how many
  // of them typed a key.
  std::vector<KeyStroke> Take(KeyReader reader, int& typed);

  void ToggleMute() { muted_ = !muted_; }
  bool Muted() const { return muted_; }
  // The beep's loudness: 0 when muted.
  double BeepGain() const;

 private:
  void Rebuild();

  std::map<std::string, std::string, std::less<>> chosen_;  // the settings taken, by name
  PlayerSettings settings_;
  PlayControls controls_;
  PageInput input_;
  bool muted_ = false;
};

// The page's own controls (with emscripten only), which hand the page's
// script every key they keep.
PageControls& ThePageControls();

}  // namespace quorvane
