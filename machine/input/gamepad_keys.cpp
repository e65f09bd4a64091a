/*
 * Keeps a bit mask of held controls for each pad and turns changes in it into key strokes. Button
 * events go straight to Press and Release, while axis movements pass through Reach, which turns a
 * position into a press or a release. Press delivers the first stroke and, for up or down, starts
 * the one repeat that all pads share; Tick delivers the later strokes. The mask and the repeat
 * have to change together, or a key would go on repeating with nothing held.
 */
#include "machine/input/gamepad_keys.h"

namespace quorvane {
namespace {

// Control numbers have to stay below 32, the width of the mask.
std::uint32_t Bit(int control) {
  return std::uint32_t{1} << control;
}

}  // namespace

PcKey KeyOfButton(PadButton button) {
  switch (button) {
    case PadButton::kSouth:
      return PcKey::kX;
    case PadButton::kEast:
      return PcKey::kN;
    case PadButton::kWest:
      return PcKey::kY;
    case PadButton::kNorth:
      return PcKey::kR;
    case PadButton::kBack:
      return PcKey::kQ;
    case PadButton::kStart:
      return PcKey::kEnter;
    case PadButton::kDpadUp:
      return PcKey::kA;
    case PadButton::kDpadDown:
      return PcKey::kZ;
    case PadButton::kDpadLeft:
      return PcKey::kLeft;
    case PadButton::kDpadRight:
      return PcKey::kRight;
    case PadButton::kGuide:
    case PadButton::kLeftShoulder:
    case PadButton::kRightShoulder:
    case PadButton::kLeftStick:
    case PadButton::kRightStick:
    case PadButton::kOther:
      break;
  }
  return PcKey::kSpace;
}

// Left and right count as kNone, so they give one stroke per press and never repeat.
GamepadKeys::Direction GamepadKeys::DirectionOf(int control) {
  if (control == static_cast<int>(PadButton::kDpadUp) || control == kStickUp) {
    return Direction::kUp;
  }
  if (control == static_cast<int>(PadButton::kDpadDown) || control == kStickDown) {
    return Direction::kDown;
  }
  return Direction::kNone;
}

PcKey GamepadKeys::KeyOf(int control) {
  switch (DirectionOf(control)) {
    case Direction::kUp:
      return KeyOfButton(PadButton::kDpadUp);
    case Direction::kDown:
      return KeyOfButton(PadButton::kDpadDown);
    case Direction::kNone:
      break;
  }
  // The triggers are numbered beyond PadButton's values, so they are dealt with before the cast
  // below.
  if (control == kLeftTrigger || control == kRightTrigger) return PcKey::kSpace;
  return KeyOfButton(static_cast<PadButton>(control));
}

HostKey GamepadKeys::HostKeyOf(int control) {
  // The stick pointing up or down stands for the d-pad's button; the
  // triggers for the buttons without a place of their own.
  PadButton button = PadButton::kOther;
  switch (DirectionOf(control)) {
    case Direction::kUp:
      button = PadButton::kDpadUp;
      break;
    case Direction::kDown:
      button = PadButton::kDpadDown;
      break;
    case Direction::kNone:
      if (control <= static_cast<int>(PadButton::kOther)) button = static_cast<PadButton>(control);
      break;
  }
  // Each of the keys, pressed alone, gives a stroke.
  return {StrokeOf(PcKeyPress{KeyOf(control)}), KeySource::Pad(button)};
}

// Direction's values are 0 to 2, so steps of four keep the pads apart: pad 2 gives 9 for up and 10
// for down, pad 3 gives 13 and 14.
int GamepadKeys::Holder(PadId pad, Direction direction) {
  return pad * 4 + static_cast<int>(direction);
}

bool GamepadKeys::DirectionHeld(std::uint32_t held, Direction direction) {
  for (const int control :
       {static_cast<int>(PadButton::kDpadUp), static_cast<int>(PadButton::kDpadDown), int{kStickUp},
        int{kStickDown}}) {
    if ((held & Bit(control)) != 0 && DirectionOf(control) == direction) return true;
  }
  return false;
}

void GamepadKeys::Press(PadId pad, int control, Clock::time_point now) {
  std::uint32_t& held = held_[pad];
  // A second press without a release between them delivers nothing.
  if ((held & Bit(control)) != 0) return;
  const Direction direction = DirectionOf(control);
  // The d-pad and the stick pointing the same way are one held direction.
  const bool alreadyHeld = direction != Direction::kNone && DirectionHeld(held, direction);
  // Set only after DirectionHeld has looked at the mask; otherwise the new control would count as
  // already holding its own direction and no stroke would be delivered.
  held |= Bit(control);
  if (alreadyHeld) return;
  const HostKey key = HostKeyOf(control);
  deliver_(key);
  // A new direction takes over the repeat, as a new key does on the keyboard.
  if (direction != Direction::kNone) {
    repeat_.Start(key, Holder(pad, direction), now);
  }
}

void GamepadKeys::Release(PadId pad, int control) {
  const auto found = held_.find(pad);
  if (found == held_.end()) return;
  std::uint32_t& held = found->second;
  held &= ~Bit(control);
  const Direction direction = DirectionOf(control);
  // The repeat stops only if it belongs to this pad and direction and no other control keeps that
  // direction held. With the d-pad and the stick both up, letting go of one leaves the repeat
  // running. After a stop, an older direction that is still held does not take the repeat up
  // again.
  if (direction != Direction::kNone && repeat_.HeldBy(Holder(pad, direction)) &&
      !DirectionHeld(held, direction)) {
    repeat_.Stop();
  }
}

void GamepadKeys::Reach(PadId pad, int control, int reach, Clock::time_point now) {
  const auto found = held_.find(pad);
  const bool held = found != held_.end() && (found->second & Bit(control)) != 0;
  // Between the two limits the state stays as it is: a reach of 16384 presses, 13000 then keeps
  // the control held, and 12287 releases it.
  if (!held && reach >= kPressedFrom) {
    Press(pad, control, now);
  } else if (held && reach < kReleasedBelow) {
    Release(pad, control);
  }
}

void GamepadKeys::ButtonDown(PadId pad, PadButton button, Clock::time_point now) {
  Press(pad, static_cast<int>(button), now);
}

void GamepadKeys::ButtonUp(PadId pad, PadButton button) {
  Release(pad, static_cast<int>(button));
}

void GamepadKeys::AxisMoved(PadId pad, PadAxis axis, int value, Clock::time_point now) {
  switch (axis) {
    case PadAxis::kLeftY:
      // Negative values point up. Both directions are told of every movement, so a stick that
      // jumps from one end to the other releases the old direction and presses the new one even if
      // no middle position is reported.
      Reach(pad, kStickUp, -value, now);
      Reach(pad, kStickDown, value, now);
      break;
    case PadAxis::kLeftTrigger:
      Reach(pad, kLeftTrigger, value, now);
      break;
    case PadAxis::kRightTrigger:
      Reach(pad, kRightTrigger, value, now);
      break;
    case PadAxis::kLeftX:
    case PadAxis::kRightX:
    case PadAxis::kRightY:
      break;
  }
}

void GamepadKeys::Disconnected(PadId pad) {
  if (repeat_.HeldBy(Holder(pad, Direction::kUp)) ||
      repeat_.HeldBy(Holder(pad, Direction::kDown))) {
    repeat_.Stop();
  }
  // Forgetting the mask lets a pad that comes back under the same id press its controls afresh.
  held_.erase(pad);
}

void GamepadKeys::ReleaseAll() {
  repeat_.Stop();
  // A release that arrives later finds no entry for its pad and does nothing.
  held_.clear();
}

void GamepadKeys::Tick(Clock::time_point now) {
  // At most one stroke is delivered per call.
  if (const std::optional<HostKey> key = repeat_.Due(now)) deliver_(*key);
}

std::optional<GamepadKeys::Clock::time_point> GamepadKeys::NextRepeat() const {
  return repeat_.Next();
}

}  // namespace quorvane
