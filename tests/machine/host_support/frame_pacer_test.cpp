#include "machine/host_support/frame_pacer.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using Clock = FramePacer::Clock;

const Clock::time_point kStart{};

TEST(FramePacer, UnpacedFramesAreDueAtOnce) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.NextFrame(kStart), kStart);
  EXPECT_EQ(pacer.NextFrame(kStart + nanoseconds(1)), kStart + nanoseconds(1));
}

TEST(FramePacer, KeepsTheFractionOfAPeriodSoThreeFramesAreOneSecond) {
  FramePacer pacer(3);
  EXPECT_EQ(pacer.NextFrame(kStart), kStart);
  // A third of a second is 333 333 333.3 ns: the frames fall on the nearest
  // nanosecond of 1/3, 2/3 and 3/3 s, not on multiples of a rounded period.
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(1)), kStart + nanoseconds(333'333'333));
  EXPECT_EQ(pacer.NextFrame(kStart + nanoseconds(333'333'333)), kStart + nanoseconds(666'666'667));
  EXPECT_EQ(pacer.NextFrame(kStart + nanoseconds(666'666'667)),
            kStart + nanoseconds(1'000'000'000));
}

TEST(FramePacer, SeventyThousandAndEightySixFramesOfTheGraphicsModeTakeExactly1000Seconds) {
  FramePacer pacer(70.086);
  Clock::time_point due = pacer.NextFrame(kStart);
  for (int frame = 1; frame <= 70'086; ++frame) due = pacer.NextFrame(due);
  EXPECT_EQ(due, kStart + std::chrono::seconds(1000));
}

TEST(FramePacer, AFrameUpToTwoPeriodsLateKeepsTheRhythm) {
  FramePacer pacer(10);
  pacer.NextFrame(kStart);
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(50)), kStart + milliseconds(100));
  // Frame 2 is due at 200 ms; asked for at 350 ms it is late but stays on the grid.
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(350)), kStart + milliseconds(200));
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(360)), kStart + milliseconds(300));
}

TEST(FramePacer, AFrameMoreThanTwoPeriodsLateStartsANewRun) {
  FramePacer pacer(10);
  pacer.NextFrame(kStart);
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(301)), kStart + milliseconds(301));
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(310)), kStart + milliseconds(401));
}

TEST(FramePacer, ARestartMakesTheNextFrameDueAtOnce) {
  FramePacer pacer(10);
  pacer.NextFrame(kStart);
  pacer.Restart();
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(20)), kStart + milliseconds(20));
  EXPECT_EQ(pacer.NextFrame(kStart + milliseconds(30)), kStart + milliseconds(120));
}

}  // namespace
}  // namespace quorvane
