#pragma once

#include <string_view>

#include "machine/clock.h"
#include "machine/screen.h"
#include "machine/type_ahead.h"

namespace quorvane {

// Everything the machine needs from the platform it runs on. Two bindings sit
// behind it, one with a window and one headless (driven by a script); game
// code never sees either, only the machine operations built on this.
class Host {
 public:
  virtual ~Host() = default;

  // The screen that the host shows once the graphics mode is on. Called once,
  // when the machine is built; the screen outlives every other call.
  virtual void AttachScreen(const Screen& screen) = 0;

  // Text for the start-up text screen, which is showing until the graphics mode
  // is entered. "\n" ends a line.
  virtual void WriteStartupText(std::string_view text) = 0;

  // The display has switched to the graphics mode (the first picture load).
  virtual void EnterGraphicsMode() = 0;

  // One keyboard poll: keys that have arrived go into the type-ahead, oldest
  // first, and the screen is brought up to date. PollKey makes exactly one
  // poll per call, so during play each poll is one frame.
  virtual void PollKeyboard(TypeAhead& typeAhead) = 0;

  // The program waits for a key and none is waiting: sleep until input may
  // have arrived. The next PollKeyboard collects it.
  virtual void AwaitKeyboard() = 0;

  virtual TimeOfDay ReadTimeOfDay() = 0;

  virtual void Beep() = 0;

  // A pause in which nothing else happens; the screen as it stands is shown.
  virtual void Pause(int microseconds) = 0;

  // The program ends: give back the display that was there at start.
  virtual void RestoreStartupDisplay() = 0;
};

}  // namespace quorvane
