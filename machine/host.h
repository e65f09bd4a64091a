#pragma once

#include <string_view>
#include <vector>

#include "machine/clock.h"
#include "machine/key_stroke.h"
#include "machine/screen.h"

namespace quorvane {

// Who reads the keys of the coming polls. Play reads keys by what they do (up,
// down, fire, quit, wobble), so a host that takes keys from a person hands it
// the keys the player chose for those; every other reader (a prompt, a wait
// for any key) takes the keys as their labels type them.
enum class KeyReader { kPrompt, kPlay };

// Everything the machine needs from the platform it runs on: the window, the
// headless host (driven by a script) and the browser page each implement it.
// Hosts hand over data and carry out requests; the machine's rules (what the
// type-ahead keeps, when a beep sounds) live in the machine. Game code never
// sees a host, only the machine operations built on this.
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

  // One keyboard poll: the screen is brought up to date and the keys that have
  // arrived since the last poll are handed over, oldest first, for the machine
  // to put into the type-ahead. keysWaiting tells whether keys from earlier
  // polls still wait there. PollKey makes exactly one poll per call, so during
  // play each poll is one frame.
  virtual std::vector<KeyStroke> PollKeyboard(bool keysWaiting) = 0;

  // The polls from now on are for this reader (kPrompt until told otherwise).
  virtual void ReadKeysFor(KeyReader /*reader*/) {}

  // The last `count` keys of the latest poll found the type-ahead full and were
  // dropped; the machine has beeped for each. Hosts that report or record a
  // run take note.
  virtual void KeysDropped(int /*count*/) {}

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
