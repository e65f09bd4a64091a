#pragma once

#include <SDL_audio.h>

#include <vector>

namespace quorvane {

// The beep (machine/beep_tone.h) on the audio device, which is
// opened at the first beep; without one the beep is silent.
class Beeper {
 public:
  Beeper() = default;
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();

  void Beep();

 private:
  bool Open();

  bool tried_ = false;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> tone_;
};

}  // namespace quorvane
