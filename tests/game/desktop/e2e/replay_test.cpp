// A recorded game, played back from its recording, goes frame for frame the
// same way.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"

namespace quorvane {
namespace {

// A short game with all three cheats, some of every key of play, a clock that
// moves on 13 hundredths a reading, and the closing screen's key.
constexpr const char* kClock = "clock 23:59:58.00\nclock-step 13\n";
constexpr const char* kKeysOfPlay = R"(key x
wait 16
key x
wait 1
key r
wait 1
key a
wait 1
key z
wait 1
key z
wait 30
key x
wait 40
key x
wait 60
key q
wait 1
key space
wait 1
)";

TEST(Replay, ARecordingPlayedBackGivesTheSameTrace) {
  testing::HeadlessRun run("replay");
  ASSERT_EQ(run.Play(std::string(kClock) + testing::kAllCheatsUpToPlay + kKeysOfPlay,
                     "--script script.txt --trace played.jsonl --record recording.txt"),
            0)
      << run.ReadFile("stderr.txt");
  ASSERT_EQ(run.Play("", "--replay recording.txt --trace replayed.jsonl"), 0)
      << run.ReadFile("stderr.txt");

  const std::string played = run.ReadFile("played.jsonl");
  const std::string replayed = run.ReadFile("replayed.jsonl");
  // One frame a poll: 16 + 1 + 1 + 1 + 1 + 30 + 40 + 60 + 1.
  ASSERT_EQ(run.Trace("played.jsonl").size(), 151u);
  EXPECT_EQ(replayed, played);
}

}  // namespace
}  // namespace quorvane
