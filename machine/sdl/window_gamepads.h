#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "machine/input/gamepad_keys.h"
#include "machine/input/host_key.h"

namespace quorvane {

// The gamepads of the window's thread: it opens each pad as it is connected
// (those connected at the start too), says so on standard error, and turns
// the pads' events into keys. Buttons are taken by where they sit,
// also on pads whose face buttons are labelled the other way round.
class WindowGamepads {
 public:
  using Clock = GamepadKeys::Clock;

  WindowGamepads(std::function<void(const HostKey&)> deliver, RepeatTiming repeat)
      : keys_(std::move(deliver), repeat) {}
  WindowGamepads(const WindowGamepads&) = delete;
  WindowGamepads& operator=(const WindowGamepads&) = delete;
  // Closes every pad still open (before SDL ends).
  ~WindowGamepads();

  // Starts SDL's game controllers; when they cannot start, says why on
  // standard error and the window goes on without them.
  void Start();
  // Handles the event if it is a gamepad's; tells whether it was.
  bool Handle(const SDL_Event& event, Clock::time_point now);
  // The window lost the input: nothing held counts as held any more.
  void FocusLost() { keys_.ReleaseAll(); }
  void Tick(Clock::time_point now) { keys_.Tick(now); }
  std::optional<Clock::time_point> NextRepeat() const { return keys_.NextRepeat(); }

 private:
  struct Pad {
    SDL_GameController* controller;
    std::string name;
  };

  void Connect(int deviceIndex);
  void Disconnect(SDL_JoystickID id);

  GamepadKeys keys_;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace quorvane
