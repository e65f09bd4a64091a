#include "machine/web/frame_pacer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// At 50 frames a second a frame falls due every 20 ms.
struct PollCase {
  const char* name;
  std::vector<double> pollTimes;  // when each poll is made, in ms
  std::vector<double> waits;      // the wait that each poll gets
};

std::ostream& operator<<(std::ostream& out, const PollCase& c) {
  return out << c.name;
}

class FramePacerTest : public testing::TestWithParam<PollCase> {};

TEST_P(FramePacerTest, WaitsUntilTheFrameIsDue) {
  const PollCase& c = GetParam();
  FramePacer pacer(50.0);
  ASSERT_EQ(c.pollTimes.size(), c.waits.size());
  for (std::size_t i = 0; i < c.pollTimes.size(); ++i) {
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeFrame(c.pollTimes[i]), c.waits[i])
        << "poll " << i << " at " << c.pollTimes[i] << " ms";
  }
}

const PollCase kPollCases[] = {
    {"FirstPollRunsAtOnce", {1000}, {0}},
    {"EarlyPollsWaitForTheirSlot", {1000, 1003, 1020, 1041}, {0, 17, 20, 19}},
    // The late 1027 wake-up is made up: the next frame is still due at 1040.
    {"LateWakeUpIsMadeUp", {1000, 1027, 1028}, {0, 0, 12}},
    // Up to four frames behind, frames run back to back to catch up.
    {"CatchesUpAFewFrames", {1000, 1080, 1081, 1082}, {0, 0, 0, 0}},
    {"ThenKeepsTheOldSchedule", {1000, 1080, 1081, 1082, 1083, 1090}, {0, 0, 0, 0, 0, 10}},
    // Further behind, the schedule starts again from the late poll.
    {"StartsAfreshAfterAStall", {1000, 1200, 1201}, {0, 0, 19}},
};
INSTANTIATE_TEST_SUITE_P(Schedules, FramePacerTest, testing::ValuesIn(kPollCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With perfect wake-ups and 1 ms of work per frame, 701 frames at 70.086 per
// second span 700 periods: 9987.7 ms.
TEST(FramePacerRateTest, HoldsSeventyFramesASecond) {
  FramePacer pacer;
  double now = 0;
  double firstFrame = 0;
  double lastFrame = 0;
  for (int frame = 0; frame < 701; ++frame) {
    now += pacer.WaitBeforeFrame(now);
    if (frame == 0) firstFrame = now;
    lastFrame = now;
    now += 1.0;
  }
  EXPECT_NEAR(lastFrame - firstFrame, 9987.7, 0.1);
}

}  // namespace
}  // namespace quorvane
