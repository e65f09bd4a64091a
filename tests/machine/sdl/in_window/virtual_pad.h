#pragma once

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorvane::testing {

// A gamepad that exists only inside this process: one of SDL's virtual
// joysticks, of the game-controller kind, whose buttons and axes are numbered
// as SDL's standard ones. SDL's joysticks must be running while it is plugged
// in. Every call is safe while another thread pumps SDL's events.
class VirtualPad {
 public:
  explicit VirtualPad(const char* name) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    joystick_ = SDL_JoystickOpen(index);
    if (joystick_ == nullptr) {
      SDL_JoystickDetachVirtual(index);
      throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
    }
    id_ = SDL_JoystickInstanceID(joystick_);
    // A trigger at rest reads the least value of the joystick's axis.
    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad() { Unplug(); }

  SDL_JoystickID Id() const { return id_; }

  // Whether someone (the window) has opened the pad as a game controller
  // within the time.
  bool AwaitOpened(std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (SDL_GameControllerFromInstanceID(id_) == nullptr) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  void SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  // A stick from -32768 to 32767; a trigger from 0 (let go) to 32767.
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    const bool trigger =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // SDL reads a game controller's trigger over the joystick's whole range.
    const int raw = trigger ? value * 2 - 32768 : value;
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(raw));
  }

  // Pulls the pad out, whatever it holds.
  void Unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
    }
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace quorvane::testing
