#include "machine/random_generator.h"

#include <gtest/gtest.h>

#include "machine/clock.h"

namespace quorvane {
namespace {

TEST(RandomGenerator, FirstThreeResultsFromTheStartState) {
  RandomGenerator random;
  EXPECT_EQ(random.NextRandom(), 0.7055475115776062f);
  EXPECT_EQ(random.State(), 11837123u);
  EXPECT_EQ(random.NextRandom(), 0.5334240198135376f);
  EXPECT_EQ(random.State(), 8949370u);
  EXPECT_EQ(random.NextRandom(), 0.5795186161994934f);
  EXPECT_EQ(random.State(), 9722709u);
}

TEST(RandomGenerator, ReseedWithZeroClearsBits8To23AndKeepsTheLowByte) {
  RandomGenerator random;
  random.Reseed(0.0);
  EXPECT_EQ(random.State(), 0u);  // the start state 0x050000 has a zero low byte
  EXPECT_EQ(random.NextRandom(), 12820163.0f / 16777216.0f);

  random.Reseed(0.0);  // state 12820163 = 0xC39EC3: only the low byte 0xC3 survives
  EXPECT_EQ(random.State(), 0xC3u);
}

TEST(RandomGenerator, ReseedTakesTheUpperWordsOfTheDouble) {
  RandomGenerator random;
  random.Reseed(36000.5);  // words 0x9410 and 0x40E1 give 0xD4F1
  EXPECT_EQ(random.State(), 0xD4F100u);
  random.Reseed(36000.5);  // the same value again leaves the state as it was
  EXPECT_EQ(random.State(), 0xD4F100u);
}

TEST(RandomGenerator, WholePartStaysBelowN) {
  for (int n : {3, 25, 60, 90, 100}) {
    EXPECT_EQ(WholePart(0.0f, n), 0);
    EXPECT_EQ(WholePart(16777215.0f / 16777216.0f, n), n - 1) << n;
  }
}

struct ClockCase {
  TimeOfDay time;
  float seconds;
};

TEST(Clock, SecondsSinceMidnightToTheNearestFloat) {
  const ClockCase cases[] = {
      {{10, 0, 0, 50}, 36000.5f}, {{10, 0, 0, 55}, 36000.55078125f}, {{0, 0, 0, 0}, 0.0f},
      {{0, 0, 0, 1}, 0.01f},      {{23, 59, 59, 99}, 86399.99f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SecondsSinceMidnight(c.time), c.seconds)
        << c.time.hours << ":" << c.time.minutes << ":" << c.time.seconds << "."
        << c.time.hundredths;
  }
  EXPECT_LT(SecondsSinceMidnight({23, 59, 59, 99}), 86400.0f);
}

}  // namespace
}  // namespace quorvane
