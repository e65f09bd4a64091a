/*
 * Plays a prepared tone through SDL's audio queue, opening the device on the first beep; the
 * destructor undoes whatever part of the opening succeeded.
 */
#include "machine/sdl/beeper.h"

#include <SDL.h>

#include "machine/host_support/beep_tone.h"

namespace quorvane {

Beeper::~Beeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::Open() {
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) return false;
  tone_ = BeepTone(got.freq);
  // SDL opens a device paused, so queued samples would stay silent without this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Beeper::Beep() {
  // After a failed opening, tried_ makes later beeps return silently instead of trying again.
  if (device_ == 0 && (tried_ || !Open())) return;
  // A beep during a beep starts the tone again.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
}

}  // namespace quorvane
