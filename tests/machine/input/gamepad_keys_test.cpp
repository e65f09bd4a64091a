/*
 * Feeds button, axis and disconnect events to a GamepadKeys and compares the keystrokes it hands
 * back with the expected sequence. The fixture's helpers turn milliseconds into clock times, so
 * the tests run on made-up time and never sleep. A press or a pushed axis delivers its key at once
 * through the callback, while repeats appear when Tick is called with a time at which one is due.
 * Both kinds land in the same list in order of delivery, so a test counts the press and its
 * repeats together.
 */
#include "machine/input/gamepad_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_stroke_printer.h"

namespace quorvane {
namespace {

using std::chrono::milliseconds;
using Clock = GamepadKeys::Clock;

const KeyStroke kA{'a', 0x1E};
const KeyStroke kZ{'z', 0x2C};
const KeyStroke kX{'x', 0x2D};
const KeyStroke kSpace{' ', 0x39};
constexpr PadId kPad = 3;
constexpr PadId kOtherPad = 8;

// Every test gets a fresh GamepadKeys with nothing held. A release takes no time, unlike a press
// or an axis move, because a press starts the delay before a repeat.
class GamepadKeysTest : public testing::Test {
 protected:
  Clock::time_point At(int ms) const { return start_ + milliseconds(ms); }
  void Down(PadButton button, int ms, PadId pad = kPad) { keys_.ButtonDown(pad, button, At(ms)); }
  void Up(PadButton button, PadId pad = kPad) { keys_.ButtonUp(pad, button); }
  void Axis(PadAxis axis, int value, int ms = 0, PadId pad = kPad) {
    keys_.AxisMoved(pad, axis, value, At(ms));
  }
  // Ticks every millisecond from `from` to `to`, both included.
  void TickThrough(int from, int to) {
    for (int ms = from; ms <= to; ++ms) keys_.Tick(At(ms));
  }

  // Declared before keys_, whose callback appends to it, so it is built first and destroyed last.
  std::vector<KeyStroke> strokes_;
  // The callback dereferences the key's stroke unchecked, so each key these tests provoke must
  // carry one.
  GamepadKeys keys_{[this](const HostKey& key) { strokes_.push_back(*key.stroke); }};
  Clock::time_point start_{};
};

TEST_F(GamepadKeysTest, EachButtonTypesItsKeyOncePerPress) {
  struct Case {
    PadButton button;
    KeyStroke key;
    const char* what;
  };
  const Case cases[] = {
      {PadButton::kSouth, kX, "South: x"},
      {PadButton::kNorth, {'r', 0x13}, "North: r"},
      {PadButton::kEast, {'n', 0x31}, "East: n"},
      {PadButton::kWest, {'y', 0x15}, "West: y"},
      {PadButton::kStart, {'\r', 0x1C}, "Start: Enter"},
      {PadButton::kBack, {'q', 0x10}, "Back: q"},
      {PadButton::kDpadUp, kA, "up: a"},
      {PadButton::kDpadDown, kZ, "down: z"},
      {PadButton::kDpadLeft, {0, 0x4B}, "left: the Left arrow"},
      {PadButton::kDpadRight, {0, 0x4D}, "right: the Right arrow"},
      {PadButton::kGuide, kSpace, "Guide: a space"},
      {PadButton::kLeftShoulder, kSpace, "a shoulder: a space"},
      {PadButton::kRightShoulder, kSpace, "a shoulder: a space"},
      {PadButton::kLeftStick, kSpace, "a stick pressed in: a space"},
      {PadButton::kRightStick, kSpace, "a stick pressed in: a space"},
      {PadButton::kOther, kSpace, "a paddle: a space"},
  };
  // Two keys are expected from three Down calls, since the one at 10 ms finds the button still
  // held. Tick is not called here, so the direction buttons cannot add repeats.
  for (const Case& c : cases) {
    strokes_.clear();
    Down(c.button, 0);
    Down(c.button, 10);  // told twice while held: still one press
    Up(c.button);
    Down(c.button, 20);
    Up(c.button);
    EXPECT_EQ(strokes_, std::vector<KeyStroke>(2, c.key)) << c.what;
  }
}

TEST_F(GamepadKeysTest, HeldButtonsOtherThanUpAndDownDoNotRepeat) {
  Down(PadButton::kSouth, 0);
  Down(PadButton::kDpadLeft, 0);
  Down(PadButton::kStart, 0);
  TickThrough(0, 2000);
  EXPECT_EQ(strokes_.size(), 3u);
  EXPECT_FALSE(keys_.NextRepeat().has_value());
}

TEST_F(GamepadKeysTest, AStickOrTriggerActsFromHalfWayAndLetsGoInsideThreeEighths) {
  struct Case {
    PadAxis axis;
    std::vector<int> values;
    std::vector<KeyStroke> keys;
    const char* what;
  };
  // Half way is 16384 of 32768 and three eighths is 12288. Between the two the axis keeps its
  // state: after -16384, a move to -12288 still holds and -12287 lets go, so the next -16384 types
  // a second a. The gap keeps a stick wavering around half way from typing again and again.
  const Case cases[] = {
      {PadAxis::kLeftY, {-16383, 16383}, {}, "just short of half way"},
      {PadAxis::kLeftY, {-16384}, {kA}, "half way up"},
      {PadAxis::kLeftY, {16384}, {kZ}, "half way down"},
      {PadAxis::kLeftY, {-32768, 0, 32767}, {kA, kZ}, "all the way up, then down"},
      {PadAxis::kLeftY, {-20000, 20000}, {kA, kZ}, "straight from up to down"},
      {PadAxis::kLeftY, {-16384, -12288, -32768}, {kA}, "back to three eighths: still held"},
      {PadAxis::kLeftY, {-16384, -12287, -16384}, {kA, kA}, "inside three eighths: let go"},
      {PadAxis::kLeftY, {20000, 12288, 16383, 20000}, {kZ}, "wavering near half way"},
      {PadAxis::kLeftTrigger, {16384, 12288, 32767}, {kSpace}, "a trigger held"},
      {PadAxis::kRightTrigger, {16383, 16384, 0, 16384}, {kSpace, kSpace}, "a trigger twice"},
      {PadAxis::kLeftX, {-32768, 32767}, {}, "the left stick sideways"},
      {PadAxis::kRightY, {-32768, 32767}, {}, "the right stick"},
      {PadAxis::kRightX, {-32768, 32767}, {}, "the right stick sideways"},
  };
  // Holds are kept per pad, so clearing the strokes alone would leave the last case's stick pushed
  // and swallow the next press.
  PadId pad = 100;  // a fresh pad for each case: nothing held
  for (const Case& c : cases) {
    strokes_.clear();
    for (const int value : c.values) Axis(c.axis, value, 0, pad);
    EXPECT_EQ(strokes_, c.keys) << c.what;
    ++pad;
  }
}

TEST_F(GamepadKeysTest, AHeldDirectionRepeatsAfterHalfASecondThenThirtyTimesASecond) {
  Down(PadButton::kDpadUp, 0);
  TickThrough(0, 499);
  ASSERT_EQ(strokes_.size(), 1u);
  ASSERT_EQ(keys_.NextRepeat(), At(500));
  keys_.Tick(At(500));
  ASSERT_EQ(strokes_.size(), 2u);
  // Repeats fall at 500 ms + k x 33.333 ms; by 1500 ms k has run from 0 to 30.
  TickThrough(501, 1500);
  // One press and 31 repeats, k = 0 to 30, make 32.
  EXPECT_EQ(strokes_, std::vector<KeyStroke>(32, kA));
}

TEST_F(GamepadKeysTest, TheStickHeldRepeatsAndLettingGoStopsIt) {
  Axis(PadAxis::kLeftY, 30000, 0);
  // The three keys are the press at 0, the repeat at 500 and the one due at 533.3, which the tick
  // at 534 delivers. The stick then lets go at 535, ahead of the next at 566.7.
  TickThrough(0, 534);
  Axis(PadAxis::kLeftY, 1000, 535);
  TickThrough(535, 2000);
  EXPECT_EQ(strokes_, std::vector<KeyStroke>(3, kZ));
}

TEST_F(GamepadKeysTest, AfterAStallTheRepeatStartsAgainWithoutABurst) {
  Down(PadButton::kDpadDown, 0);
  // By 2000 ms some 45 repeats would have fallen due, yet the late tick gives just one, and the
  // next is timed from that tick. The second is cast to clock ticks before the division, as whole
  // seconds(1) / 30 would be zero.
  keys_.Tick(At(2000));
  keys_.Tick(At(2001));
  EXPECT_EQ(strokes_.size(), 2u);
  // 30 repeats a second.
  EXPECT_EQ(keys_.NextRepeat(),
            At(2000) + std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / 30);
}

TEST_F(GamepadKeysTest, TheDpadAndTheStickTheSameWayAreOneHeldDirection) {
  Down(PadButton::kDpadUp, 0);
  Axis(PadAxis::kLeftY, -30000, 100);  // no second a, and the repeat keeps its time
  Up(PadButton::kDpadUp);              // the stick still holds it
  TickThrough(0, 534);
  EXPECT_EQ(strokes_, std::vector<KeyStroke>(3, kA));
  // With the d-pad already up, centring the stick removes the last hold, and the repeat ends.
  Axis(PadAxis::kLeftY, 0, 535);
  TickThrough(535, 2000);
  EXPECT_EQ(strokes_.size(), 3u);
}

TEST_F(GamepadKeysTest, TheDirectionPressedLastRepeatsOnAnyPad) {
  struct Case {
    PadId secondPad;
    const char* what;
  };
  for (const Case& c : {Case{kPad, "one pad"}, Case{kOtherPad, "two pads"}}) {
    strokes_.clear();
    // The first pass ends with Down still held, which must not carry over into the second.
    keys_.ReleaseAll();
    Down(PadButton::kDpadUp, 0, kPad);
    Down(PadButton::kDpadDown, 200, c.secondPad);
    Up(PadButton::kDpadUp, kPad);  // the earlier direction's release leaves the repeat
    // Down was pressed at 200, so its first repeat falls at 700, the last tick here.
    TickThrough(0, 700);
    EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kA, kZ, kZ})) << c.what;
    // As on the keyboard, the repeat ends with the key that has it, even
    // while an earlier one is still held.
    Down(PadButton::kDpadUp, 700, kPad);
    Up(PadButton::kDpadUp, kPad);
    TickThrough(701, 709);
    Down(PadButton::kDpadUp, 710, kPad);
    Up(PadButton::kDpadUp, kPad);
    // Down is still held, but the taps of Up took the repeat over and ended it, so its next z, due
    // at 733.3, does not come.
    TickThrough(710, 3000);
    EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kA, kZ, kZ, kA, kA})) << c.what;
  }
}

TEST_F(GamepadKeysTest, EveryPadActsOnItsOwn) {
  Down(PadButton::kSouth, 0, kPad);
  Down(PadButton::kSouth, 10, kOtherPad);  // held on one pad, pressed on the other
  Up(PadButton::kSouth, kOtherPad);
  Down(PadButton::kSouth, 20, kOtherPad);
  Axis(PadAxis::kLeftY, -30000, 30, kPad);
  Axis(PadAxis::kLeftY, -30000, 40, kOtherPad);
  // The second a shows that a direction held on one pad does not absorb the same push on another,
  // unlike the d-pad and stick of a single pad.
  EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kX, kX, kX, kA, kA}));
}

TEST_F(GamepadKeysTest, ADisconnectReleasesWhatThatPadHeldAndNothingElse) {
  Down(PadButton::kSouth, 0, kOtherPad);
  Down(PadButton::kDpadDown, 0, kPad);
  keys_.Disconnected(kPad);
  TickThrough(0, 2000);
  EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kX, kZ}));
  EXPECT_FALSE(keys_.NextRepeat().has_value());

  // The other pad's hold survived: South, still down there, gives nothing;
  // its direction goes on repeating when the first pad goes.
  strokes_.clear();
  Down(PadButton::kSouth, 2000, kOtherPad);
  Down(PadButton::kDpadUp, 2000, kOtherPad);
  // This pad is already gone and holds nothing, so a second disconnect must not disturb the other
  // pad's repeat, due at 2500.
  keys_.Disconnected(kPad);
  TickThrough(2000, 2500);
  EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kA, kA}));
}

TEST_F(GamepadKeysTest, LosingTheInputReleasesEverythingUntilItIsPressedAgain) {
  Down(PadButton::kSouth, 0);
  Axis(PadAxis::kLeftY, -30000, 0);
  keys_.ReleaseAll();
  TickThrough(0, 2000);
  EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kX, kA}));
  EXPECT_FALSE(keys_.NextRepeat().has_value());
  Up(PadButton::kSouth);                // the release that comes later changes nothing
  Axis(PadAxis::kLeftY, -31000, 2001);  // the stick, still out, counts as pushed anew
  Down(PadButton::kSouth, 2002);
  // The stick's move from -30000 to -31000 would type nothing had its hold survived ReleaseAll;
  // the second a proves the hold was forgotten.
  EXPECT_EQ(strokes_, (std::vector<KeyStroke>{kX, kA, kA, kX}));
}

}  // namespace
}  // namespace quorvane
