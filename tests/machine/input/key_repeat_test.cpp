#include "machine/input/key_repeat.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

using std::chrono::milliseconds;
using Clock = KeyRepeat::Clock;

const HostKey kUp{KeyStroke{0, 0x48}, KeySource::Key(PcKey::kUp)};

// The times (ms after the press) of the repeats a held key gives in its first `ms`.
std::vector<int> RepeatsWithin(RepeatTiming timing, int ms) {
  KeyRepeat repeat(timing);
  const Clock::time_point start{};
  repeat.Start(kUp, 1, start);
  std::vector<int> times;
  for (int at = 0; at <= ms; ++at) {
    if (const auto key = repeat.Due(start + milliseconds(at))) {
      EXPECT_EQ(*key, kUp);
      times.push_back(at);
    }
  }
  return times;
}

TEST(KeyRepeat, FirstAfterTheDelayThenAtTheRate) {
  EXPECT_EQ(RepeatsWithin({}, 600), (std::vector<int>{500, 534, 567, 600}));
  EXPECT_EQ(RepeatsWithin({milliseconds(250), 10}, 600), (std::vector<int>{250, 350, 450, 550}));
  // No delay: the held key moves at once, at the rate.
  EXPECT_EQ(RepeatsWithin({milliseconds(0), 50}, 70), (std::vector<int>{0, 20, 40, 60}));
}

TEST(KeyRepeat, AKeyWithNothingToGiveDoesNotRepeatUntilItIsKnown) {
  KeyRepeat repeat;
  const Clock::time_point start{};
  repeat.Start({}, 7, start);
  EXPECT_FALSE(repeat.Next());
  EXPECT_FALSE(repeat.Due(start + milliseconds(600)));
  repeat.SetKey(kUp);
  EXPECT_TRUE(repeat.Due(start + milliseconds(600)));
  EXPECT_TRUE(repeat.HeldBy(7));
  repeat.Stop();
  EXPECT_FALSE(repeat.HeldBy(7));
  EXPECT_FALSE(repeat.Next());
}

}  // namespace
}  // namespace quorvane
