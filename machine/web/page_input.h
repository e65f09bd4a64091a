#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "machine/input/gamepad_keys.h"
#include "machine/input/host_key.h"
#include "machine/input/key_repeat.h"
#include "machine/web/browser_key.h"

namespace quorvane {

// The page's input, from what the page's script reads of the browser: key
// presses (KeyboardEvent.key and .code), the on-screen buttons, the standard
// gamepads' buttons and left stick (navigator.getGamepads()). It turns them
// into keys for the program and keeps them until the program polls; its own
// bound is only against running out of memory, far above what anyone types
// between two polls (what the type-ahead keeps is the machine's business).
class PageInput {
 public:
  using Clock = KeyRepeat::Clock;
  static constexpr std::size_t kMostKeys = 256;

  // What a key press on the page is.
  enum class Press { kBrowsers, kTaken, kMute };

  // `queued` hears of every key kept for the program.
  explicit PageInput(std::function<void(const HostKey&)> queued, RepeatTiming repeat = {});

  // A keydown: the browser's (a shortcut, no PC key), the mute key, or taken;
  // the browser repeats a held key itself. A shift key alone is kept for play
  // but left to the browser.
  Press KeyDown(const BrowserKeyPress& press);
  // A key typed once from the page's own controls; false if it is none.
  bool Type(const BrowserKeyPress& press);
  // An on-screen button pressed and held, repeating as a held key does; false
  // if it types no key.
  bool TouchDown(const BrowserKeyPress& press, Clock::time_point now);
  void TouchUp(const BrowserKeyPress& press);

  // A standard gamepad's button by the Gamepad API's number, as read at one
  // animation frame: whether it is pressed (where the browser says so; else it
  // counts from half way) and how far, 0 to 1. The triggers count as pressed
  // from half way, and as let go inside three eighths, as the stick does.
  void ReadPadButton(PadId pad, int number, std::optional<bool> pressed, double value,
                     Clock::time_point now);
  // The left stick's vertical axis, -1 (up) to 1 (down).
  void ReadPadStick(PadId pad, double y, Clock::time_point now);
  void PadGone(PadId pad);

  // The page lost the input: nothing held counts as held any more.
  void ReleaseAll();
  // Delivers the repeats that are due by `now`.
  void Tick(Clock::time_point now);
  // The new repeat timing, for keys held from now on.
  void SetRepeat(RepeatTiming repeat);
  // Whether a shift key pressed alone is kept (when the player chose one).
  void KeepShiftKeys(bool keep) { keepShiftKeys_ = keep; }

  // The keys kept since the last call, oldest first.
  std::vector<HostKey> TakeAll();

 private:
  void Keep(const HostKey& key);

  std::function<void(const HostKey&)> queued_;
  std::deque<HostKey> keys_;
  RepeatTiming repeat_;
  bool keepShiftKeys_ = false;
  KeyRepeat touchRepeat_;
  GamepadKeys pads_;
};

}  // namespace quorvane
