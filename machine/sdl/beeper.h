#pragma once

#include <SDL_audio.h>

#include <vector>

namespace quorvane {

// The beep (machine/host_support/beep_tone.h) on the audio device, which is
// opened at the first beep, at a volume of 0 to 100 percent of the tone's own;
// without a device the beep is silent.
class Beeper {
 public:
  explicit Beeper(int volume) : volume_(volume) {}
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();

  void Beep();

 private:
  bool Open();

  int volume_;
  bool tried_ = false;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> tone_;
};

}  // namespace quorvane
