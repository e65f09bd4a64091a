#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "machine/key_stroke.h"
#include "machine/pc_keyboard.h"

namespace quorvane {

// The buttons of a standard gamepad, named by where they sit: the four face
// buttons by compass point, so that South is the bottom one whatever its
// label (A on some pads, a cross on others).
enum class PadButton {
  kSouth,
  kEast,
  kWest,
  kNorth,
  kBack,
  kStart,
  kGuide,
  kLeftShoulder,
  kRightShoulder,
  kLeftStick,  // the stick pressed in
  kRightStick,
  kDpadUp,
  kDpadDown,
  kDpadLeft,
  kDpadRight,
  kOther,  // any further button: paddles, a touchpad's click, a share button
};

// The axes of a standard gamepad. A stick reads from -32768 (left, up) to
// 32767 (right, down), a trigger from 0 (let go) to 32767 (pressed fully).
enum class PadAxis { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger };

// Tells one gamepad from another while it is connected.
using PadId = std::int32_t;

// The PC key that a button presses: the game's letters on the face buttons,
// Enter on Start, q on Back, a and z on the d-pad's up and down, the arrows on
// its left and right, and the space bar on every other button, so that any
// button ends a wait for a key as any key does.
PcKey KeyOfButton(PadButton button);

// Turns what gamepads do into PC key strokes: each button presses its PC key
// (with no shift key held) once per press. Up and down (the d-pad, or the left stick pushed past
// half way) give a and z and are held like a held key: the direction pressed last repeats while it
// is held, first after half a second, then 30 times a second, as the PC keyboard repeats. Several
// pads act at once; what one pad does never releases what another holds.
class GamepadKeys {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kRepeatDelay = std::chrono::milliseconds(500);
  static constexpr Clock::duration kRepeatInterval = std::chrono::microseconds(33'333);
  // A stick counts as pushed once it is half way out, and as let go once it is
  // back inside three eighths, so that a stick resting near half way does not
  // flicker between the two. Triggers count as pressed the same way.
  static constexpr int kPressedFrom = 16384;
  static constexpr int kReleasedBelow = 12288;

  explicit GamepadKeys(std::function<void(KeyStroke)> deliver) : deliver_(std::move(deliver)) {}

  void ButtonDown(PadId pad, PadButton button, Clock::time_point now);
  void ButtonUp(PadId pad, PadButton button);
  void AxisMoved(PadId pad, PadAxis axis, int value, Clock::time_point now);
  // The pad is gone: whatever it held counts as released.
  void Disconnected(PadId pad);
  // The window lost the input: whatever any pad holds counts as released
  // until it is pressed again.
  void ReleaseAll();
  // Delivers the repeat that is due by `now`.
  void Tick(Clock::time_point now);
  // When the next repeat falls due, if a direction is repeating.
  std::optional<Clock::time_point> NextRepeat() const;

 private:
  // What can be held on a pad: the buttons, then the stick's two directions
  // and the two triggers as if they were buttons.
  enum Control : int {
    kStickUp = static_cast<int>(PadButton::kOther) + 1,
    kStickDown,
    kLeftTrigger,
    kRightTrigger,
  };
  enum class Direction { kNone, kUp, kDown };

  struct Repeat {
    PadId pad;
    Direction direction;
    Clock::time_point next;
  };

  static Direction DirectionOf(int control);
  static PcKey KeyOf(int control);
  void Deliver(PcKey key);
  void Press(PadId pad, int control, Clock::time_point now);
  void Release(PadId pad, int control);
  // Presses or releases the control as the axis's reach towards it says.
  void Reach(PadId pad, int control, int reach, Clock::time_point now);
  static bool DirectionHeld(std::uint32_t held, Direction direction);

  std::function<void(KeyStroke)> deliver_;
  std::map<PadId, std::uint32_t> held_;  // per pad, one bit per control
  std::optional<Repeat> repeating_;
};

}  // namespace quorvane
