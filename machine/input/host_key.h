#pragma once

#include <optional>

#include "machine/input/pad_controls.h"
#include "machine/key_stroke.h"
#include "machine/pc_keyboard.h"

namespace quorvane {

// The shift keys by their places, which the PC keyboard model does not count
// as keys of their own (they only change what other keys give).
enum class ShiftKey { kLeftCtrl, kRightCtrl, kLeftShift, kRightShift, kLeftAlt };

// The game's five actions in play, each read as the letter that does it.
enum class GameAction { kUp, kDown, kFire, kQuit, kWobble };
inline constexpr int kGameActions = 5;

// Where a key came from: a keyboard key by its place on a US keyboard, a shift
// key, a gamepad's button, or an on-screen button that stands for an action.
struct KeySource {
  enum class Kind { kNone, kKey, kShiftKey, kPadButton, kTouchAction };
  Kind kind = Kind::kNone;
  int code = 0;  // the PcKey, ShiftKey, PadButton or GameAction, as `kind` says

  static KeySource Key(PcKey key) { return {Kind::kKey, static_cast<int>(key)}; }
  static KeySource Shift(ShiftKey key) { return {Kind::kShiftKey, static_cast<int>(key)}; }
  static KeySource Pad(PadButton button) { return {Kind::kPadButton, static_cast<int>(button)}; }
  static KeySource Touch(GameAction action) {
    return {Kind::kTouchAction, static_cast<int>(action)};
  }
  friend bool operator==(const KeySource&, const KeySource&) = default;
};

// A key from the platform as the input layer hands it on: the stroke that its
// label types (none for a shift key alone), and where it came from, so that
// play can read it by what the player chose it to do.
struct HostKey {
  std::optional<KeyStroke> stroke;
  KeySource source;
  friend bool operator==(const HostKey&, const HostKey&) = default;
};

}  // namespace quorvane
