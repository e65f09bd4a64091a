#pragma once

#include <string_view>

#include "machine/host.h"
#include "machine/host_support/frame_pacer.h"

namespace quorvane {

// The host in a browser page: the screen on a canvas, the start-up text screen
// as a text area, keys from the page's keyboard events, the time of day from
// the browser's clock and the beep through Web Audio. The program's waits give
// the page back to the browser until it is time to go on.
class WebHost final : public Host {
 public:
  void AttachScreen(const Screen& screen) override;
  void WriteStartupText(std::string_view text) override;
  void EnterGraphicsMode() override;
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  void AwaitKeyboard() override;
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override;
  void Pause(int microseconds) override;
  void RestoreStartupDisplay() override;

 private:
  FramePacer pacer_{FramePacer::kFramesPerSecond};
};

}  // namespace quorvane
