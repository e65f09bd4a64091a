/*
 * Keyboard, touch and gamepad readings all end in Keep, which stores a key for the next TakeAll
 * and announces it through queued_. Key presses and typed keys go there directly, a touch button
 * also starts a repeat, and pads_ calls back into Keep. Held touch buttons repeat only through
 * Tick, so it has to be called regularly with the current time.
 */
#include "machine/web/page_input.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "machine/input/mute_key.h"
#include "machine/input/touch_keys.h"
#include "machine/web/browser_shortcuts.h"

namespace quorvane {
namespace {

// The standard gamepad's buttons by the Gamepad API's numbers; the triggers
// (6 and 7) are read as axes.
constexpr std::array<PadButton, 17> kStandardButtons{
    PadButton::kSouth,     PadButton::kEast,         PadButton::kWest,
    PadButton::kNorth,     PadButton::kLeftShoulder, PadButton::kRightShoulder,
    PadButton::kOther,     PadButton::kOther,        PadButton::kBack,
    PadButton::kStart,     PadButton::kLeftStick,    PadButton::kRightStick,
    PadButton::kDpadUp,    PadButton::kDpadDown,     PadButton::kDpadLeft,
    PadButton::kDpadRight, PadButton::kGuide};
constexpr int kLeftTrigger = 6;
constexpr int kRightTrigger = 7;
constexpr double kAxisReach = 32767;

// Clamps before scaling, so 1.7 gives 32767; halves round away from zero, so -0.5 gives -16384.
int AxisValue(double value) {
  return static_cast<int>(std::lround(std::fmax(-1.0, std::fmin(1.0, value)) * kAxisReach));
}

}  // namespace

// The callback given to pads_ holds this object's address, so the object has to stay where it was
// built.
PageInput::PageInput(std::function<void(const HostKey&)> queued, RepeatTiming repeat)
    : queued_(std::move(queued)),
      repeat_(repeat),
      touchRepeat_(repeat),
      pads_([this](const HostKey& key) { Keep(key); }, repeat) {}

void PageInput::Keep(const HostKey& key) {
  // With 256 keys waiting the new key is dropped unannounced, and the older ones stay.
  if (keys_.size() == kMostKeys) return;
  keys_.push_back(key);
  queued_(key);
}

PageInput::Press PageInput::KeyDown(const BrowserKeyPress& press) {
  if (IsBrowserShortcut(press)) return Press::kBrowsers;
  // Compared by place, not by the character typed; with shift, ctrl or alt down the same key goes
  // on as an ordinary one.
  if (PlaceOfCode(press.code) == KeySource::Key(kMuteKey) && !press.shift && !press.ctrl &&
      !press.alt) {
    return Press::kMute;
  }
  const std::optional<HostKey> key = ToHostKey(press);
  if (!key || (!key->stroke && !keepShiftKeys_)) return Press::kBrowsers;
  Keep(*key);
  return key->stroke ? Press::kTaken : Press::kBrowsers;
}

bool PageInput::Type(const BrowserKeyPress& press) {
  const std::optional<KeyStroke> stroke = ToKeyStroke(press);
  if (!stroke) return false;
  Keep({stroke, PlaceOfCode(press.code)});
  return true;
}

bool PageInput::TouchDown(const BrowserKeyPress& press, Clock::time_point now) {
  const std::optional<KeyStroke> stroke = ToKeyStroke(press);
  if (!stroke) return false;
  const HostKey key = TouchKey(*stroke);
  Keep(key);
  // The button pressed last repeats, as on the keyboard.
  touchRepeat_.Start(key, stroke->character + 256 * stroke->scanCode, now);
  return true;
}

void PageInput::TouchUp(const BrowserKeyPress& press) {
  const std::optional<KeyStroke> stroke = ToKeyStroke(press);
  // The id is built as in TouchDown: character 97 with scan code 30 gives 7777. Letting go of an
  // earlier button therefore leaves the repeat of a later one running.
  if (stroke && touchRepeat_.HeldBy(stroke->character + 256 * stroke->scanCode)) {
    touchRepeat_.Stop();
  }
}

void PageInput::ReadPadButton(PadId pad, int number, std::optional<bool> pressed, double value,
                              Clock::time_point now) {
  if (number == kLeftTrigger || number == kRightTrigger) {
    pads_.AxisMoved(pad, number == kLeftTrigger ? PadAxis::kLeftTrigger : PadAxis::kRightTrigger,
                    AxisValue(value), now);
    return;
  }
  // Numbers outside the table, such as -1 or 17, count as kOther instead of indexing past it.
  const PadButton button = number >= 0 && number < static_cast<int>(kStandardButtons.size())
                               ? kStandardButtons[static_cast<std::size_t>(number)]
                               : PadButton::kOther;
  // Without a report from the browser, 0.5 is pressed and 0.49 is let go.
  if (pressed.value_or(value >= 0.5)) {
    pads_.ButtonDown(pad, button, now);
  } else {
    pads_.ButtonUp(pad, button);
  }
}

void PageInput::ReadPadStick(PadId pad, double y, Clock::time_point now) {
  pads_.AxisMoved(pad, PadAxis::kLeftY, AxisValue(y), now);
}

void PageInput::PadGone(PadId pad) {
  pads_.Disconnected(pad);
}

void PageInput::ReleaseAll() {
  touchRepeat_.Stop();
  pads_.ReleaseAll();
}

void PageInput::Tick(Clock::time_point now) {
  if (const std::optional<HostKey> key = touchRepeat_.Due(now)) Keep(*key);
  pads_.Tick(now);
}

void PageInput::SetRepeat(RepeatTiming repeat) {
  // Rebuild calls this after every accepted setting; without the early return, an unrelated change
  // would replace touchRepeat_ and end the repeat of a button still held.
  if (repeat == repeat_) return;
  repeat_ = repeat;
  touchRepeat_ = KeyRepeat(repeat);
  pads_.SetRepeat(repeat);
}

std::vector<HostKey> PageInput::TakeAll() {
  std::vector<HostKey> keys(keys_.begin(), keys_.end());
  keys_.clear();
  return keys;
}

}  // namespace quorvane
