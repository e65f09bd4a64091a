/*
 * Turns SDL's game controller events into calls on `keys_`, which makes keys of them. Start brings
 * SDL's controller support up, and Handle then sees every window event and takes those listed in
 * its switch. Connect and Disconnect keep `pads_`, the open controllers by SDL instance id. Button
 * and axis events count only for pads in that map, so a pad has to be connected before its input
 * has an effect.
 */
#include "machine/sdl/window_gamepads.h"

#include <SDL.h>

#include <cstdio>

namespace quorvane {
namespace {

// A button without a name of its own becomes kOther rather than being dropped, so its press and
// release both still reach `keys_`.
PadButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::kSouth;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::kEast;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::kWest;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::kNorth;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::kBack;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::kGuide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::kStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::kLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::kRightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::kLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::kRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::kDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::kDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::kDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::kDpadRight;
    default:
      return PadButton::kOther;
  }
}

// An axis outside these six gives nullopt, and Handle then ignores the motion.
std::optional<PadAxis> AxisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::kLeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::kLeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return PadAxis::kRightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return PadAxis::kRightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadAxis::kLeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadAxis::kRightTrigger;
    default:
      return std::nullopt;
  }
}

}  // namespace

WindowGamepads::~WindowGamepads() {
  // A Pad holds a raw pointer, so destroying the map alone would leave the controllers open.
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void WindowGamepads::Start() {
  // South is the bottom face button on every pad, whatever its label says.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Failure is not fatal: `pads_` stays empty, and Handle can still be called.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "quorvane: no gamepads: %s\n", SDL_GetError());
  }
}

bool WindowGamepads::Handle(const SDL_Event& event, Clock::time_point now) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL gives a device index here but an instance id in the removed event below, so the two
      // values must not be mixed.
      Connect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Disconnect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      // A pad that could not be opened is not in the map. Its event is ignored but still reported
      // as handled.
      if (pads_.contains(event.cbutton.which)) {
        keys_.ButtonDown(event.cbutton.which, ButtonOf(event.cbutton.button), now);
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
      if (pads_.contains(event.cbutton.which)) {
        keys_.ButtonUp(event.cbutton.which, ButtonOf(event.cbutton.button));
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = AxisOf(event.caxis.axis); axis && pads_.contains(event.caxis.which)) {
        keys_.AxisMoved(event.caxis.which, *axis, event.caxis.value, now);
      }
      return true;
    default:
      return false;
  }
}

void WindowGamepads::Connect(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    std::fprintf(stderr, "quorvane: cannot use a gamepad: %s\n", SDL_GetError());
    return;
  }
  // Device indexes shift as pads come and go. The instance id stays the same while the pad is
  // connected, and later events carry it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL may announce a pad twice (one present at the start); it is opened once.
  if (pads_.contains(id)) {
    // SDL counts the opens of one controller, so this gives back only the second open and the
    // stored pointer stays valid.
    SDL_GameControllerClose(controller);
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  // The name may be null, which a std::string cannot be built from.
  Pad& pad = pads_[id] = Pad{controller, name != nullptr ? name : "unnamed"};
  std::fprintf(stderr, "quorvane: gamepad connected: %s\n", pad.name.c_str());
}

void WindowGamepads::Disconnect(SDL_JoystickID id) {
  const auto found = pads_.find(id);
  // A pad whose opening failed can still be announced as removed.
  if (found == pads_.end()) return;
  std::fprintf(stderr, "quorvane: gamepad disconnected: %s\n", found->second.name.c_str());
  // `keys_` hears of the loss while the pad is still on record. The erase comes last because
  // `found` is used up to then.
  keys_.Disconnected(id);
  SDL_GameControllerClose(found->second.controller);
  pads_.erase(found);
}

}  // namespace quorvane
