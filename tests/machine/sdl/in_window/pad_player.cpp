// Plays a gamepad inside the program. Loaded into it with LD_PRELOAD and
// given a pad script in QUORVANE_PAD_SCRIPT, it plugs one of SDL's virtual
// pads in before the program starts (so the window finds it there when it
// opens), then follows the script on a thread of its own. Without the
// variable it does nothing.
//
// The script has one step a line; blank lines and text after # are skipped:
//   connected            wait (at most 10 s) until the program has opened the pad
//   sleep MS             wait MS milliseconds
//   press BUTTON         hold a button down: SDL's names (a, b, x, y, back,
//   release BUTTON         start, leftshoulder, dpup, dpdown, ...)
//   tap BUTTON           press, hold 60 ms, let go and wait 60 ms
//   axis AXIS VALUE      set an axis (leftx, lefty, ..., righttrigger)
// The program closes SDL when it ends: the step that ends it must be the last.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "virtual_pad.h"

namespace {

using quorvane::testing::VirtualPad;
using std::chrono::milliseconds;

struct Step {
  enum class Kind { kConnected, kSleep, kPress, kRelease, kTap, kAxis } kind;
  int what = 0;  // milliseconds, button or axis
  int value = 0;
};

void Complain(const std::string& message) {
  std::fprintf(stderr, "pad player: %s\n", message.c_str());
}

// The steps of the script, or nothing (with the reason told) when it is no good.
std::optional<std::vector<Step>> ReadScript(const char* path) {
  std::ifstream file(path);
  if (!file) {
    Complain(std::string("cannot read ") + path);
    return std::nullopt;
  }
  std::vector<Step> steps;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command;
    std::string name;
    if (!(words >> command)) continue;
    Step step{};
    bool good = true;
    if (command == "connected") {
      step.kind = Step::Kind::kConnected;
    } else if (command == "sleep") {
      step.kind = Step::Kind::kSleep;
      good = static_cast<bool>(words >> step.what);
    } else if (command == "press" || command == "release" || command == "tap") {
      step.kind = command == "press"     ? Step::Kind::kPress
                  : command == "release" ? Step::Kind::kRelease
                                         : Step::Kind::kTap;
      good = static_cast<bool>(words >> name);
      step.what = SDL_GameControllerGetButtonFromString(name.c_str());
      good = good && step.what != SDL_CONTROLLER_BUTTON_INVALID;
    } else if (command == "axis") {
      step.kind = Step::Kind::kAxis;
      good = static_cast<bool>(words >> name >> step.value);
      step.what = SDL_GameControllerGetAxisFromString(name.c_str());
      good = good && step.what != SDL_CONTROLLER_AXIS_INVALID;
    } else {
      good = false;
    }
    if (!good) {
      Complain(std::string(path) + ":" + std::to_string(number) + ": cannot do '" + line + "'");
      return std::nullopt;
    }
    steps.push_back(step);
  }
  return steps;
}

void Play(VirtualPad* pad, std::vector<Step> steps) {
  for (const Step& step : steps) {
    const auto button = static_cast<SDL_GameControllerButton>(step.what);
    switch (step.kind) {
      case Step::Kind::kConnected:
        if (!pad->AwaitOpened(milliseconds(10'000))) {
          Complain("the program has not opened the pad within 10 s");
          return;
        }
        break;
      case Step::Kind::kSleep:
        std::this_thread::sleep_for(milliseconds(step.what));
        break;
      case Step::Kind::kPress:
      case Step::Kind::kRelease:
        pad->SetButton(button, step.kind == Step::Kind::kPress);
        break;
      case Step::Kind::kTap:
        pad->SetButton(button, true);
        std::this_thread::sleep_for(milliseconds(60));
        pad->SetButton(button, false);
        std::this_thread::sleep_for(milliseconds(60));
        break;
      case Step::Kind::kAxis:
        pad->SetAxis(static_cast<SDL_GameControllerAxis>(step.what), step.value);
        break;
    }
  }
}

__attribute__((constructor)) void PlugInAPad() {
  const char* path = std::getenv("QUORVANE_PAD_SCRIPT");
  if (path == nullptr) return;
  std::optional<std::vector<Step>> steps = ReadScript(path);
  if (!steps) return;
  // The program answers the signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    Complain(std::string("no joysticks: ") + SDL_GetError());
    return;
  }
  try {
    // Never freed: the program's end of SDL takes the pad with it.
    auto* pad = new VirtualPad("Quorvane test pad");
    std::thread(Play, pad, std::move(*steps)).detach();
  } catch (const std::runtime_error& failure) {
    Complain(failure.what());
  }
}

}  // namespace
