#pragma once

#include <cstdint>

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

}  // namespace quorvane
