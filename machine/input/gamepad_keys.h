#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "machine/input/host_key.h"
#include "machine/input/key_repeat.h"
#include "machine/input/pad_controls.h"
#include "machine/pc_keyboard.h"

namespace quorvane {

// The PC key that a button presses: the game's letters on the face buttons,
// Enter on Start, q on Back, a and z on the d-pad's up and down, the arrows on
// its left and right, and the space bar on every other button, so that any
// button ends a wait for a key as any key does.
PcKey KeyOfButton(PadButton button);

// Turns what gamepads do into keys: each button presses its PC key (with no
// shift key held) once per press, coming from that button. Up and down (the
// d-pad, or the left stick pushed past half way) give a and z, from the d-pad's
// up and down, and are held like a held key: the direction pressed last
// repeats while it is held, as the keyboard's keys repeat. Several pads act at
// once; what one pad does never releases what another holds.
class GamepadKeys {
 public:
  using Clock = KeyRepeat::Clock;
  // A stick counts as pushed once it is half way out, and as let go once it is
  // back inside three eighths, so that a stick resting near half way does not
  // flicker between the two. Triggers count as pressed the same way.
  static constexpr int kPressedFrom = 16384;
  static constexpr int kReleasedBelow = 12288;

  explicit GamepadKeys(std::function<void(const HostKey&)> deliver, RepeatTiming repeat = {})
      : deliver_(std::move(deliver)), repeat_(repeat) {}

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
  // The new timing, for directions held from now on.
  void SetRepeat(RepeatTiming repeat) { repeat_ = KeyRepeat(repeat); }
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

  static Direction DirectionOf(int control);
  static PcKey KeyOf(int control);
  static HostKey HostKeyOf(int control);
  void Press(PadId pad, int control, Clock::time_point now);
  void Release(PadId pad, int control);
  // Presses or releases the control as the axis's reach towards it says.
  void Reach(PadId pad, int control, int reach, Clock::time_point now);
  static bool DirectionHeld(std::uint32_t held, Direction direction);

  // The repeat's holder: the pad and the direction.
  static int Holder(PadId pad, Direction direction);

  std::function<void(const HostKey&)> deliver_;
  std::map<PadId, std::uint32_t> held_;  // per pad, one bit per control
  KeyRepeat repeat_;
};

}  // namespace quorvane
