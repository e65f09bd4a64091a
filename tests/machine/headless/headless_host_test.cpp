/*
 * Runs short scripts through the headless host and checks what a program would see of them: keys,
 * clock readings, snapshot files, start-up text and the way a run ends. Each test builds a
 * ScriptRun from script text and calls its host or its poll directly. The order of those calls
 * matters, since the first of them takes the script to its first wait, and later only a poll that
 * finds the wait used up moves it on. Results are read from the type-ahead, the diagnostics, the
 * folder, or the ProgramEnd that a poll throws.
 */
#include "machine/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "machine/host_support/run_status.h"
#include "machine/program_end.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_folder.h"

namespace quorvane {
namespace {

using testing::ScriptRun;

// The program's side of a poll: one host poll, then one key taken.
std::string PollOnce(ScriptRun& run) {
  run.Poll();
  const auto key = run.machine.typeAhead.Pop();
  return key ? std::string(1, static_cast<char>(key->character)) : std::string("-");
}

struct PollCase {
  const char* script;
  std::vector<std::string> keysTaken;  // one per poll, "-" for none; the next poll stops
};

// The poll that delivers keys is also the first poll of the wait that follows them. In "key a,
// wait 3, key b, wait", a comes at poll 1, polls 2 and 3 are empty, and b comes at poll 4.
const PollCase kPollCases[] = {
    {"", {}},
    {"wait", {"-"}},
    {"wait 3", {"-", "-", "-"}},
    {"key a\nwait 3\nkey b\nwait", {"a", "-", "-", "b"}},
    {"key a b", {"a", "b"}},  // the script has ended, but keys still wait
    {"key a b\nwait 2\nkey c", {"a", "b", "c"}},
    {"key a\nwait\nwait 2\nkey b", {"a", "-", "-", "b"}},
    {"clock 10:00:00.00\n# no wait\nkey x\nclock-step 3\nwait 2\n", {"x", "-"}},
};

TEST(HeadlessPolls, WaitsLetTheirPollsHappenAndAnEndedScriptStopsTheRun) {
  for (const PollCase& c : kPollCases) {
    ScriptRun run(c.script);
    for (std::size_t poll = 0; poll < c.keysTaken.size(); ++poll) {
      EXPECT_EQ(PollOnce(run), c.keysTaken[poll]) << c.script << ", poll " << poll + 1;
    }
    try {
      // One poll more than the case lists: the script has ended and the type-ahead is empty, so
      // this poll must throw. For the empty script it is the very first poll.
      run.Poll();
      ADD_FAILURE() << c.script << ": the run went on after the script ended";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, kScriptEndedStatus) << c.script;
    }
    EXPECT_EQ(run.diagnostics.str(), "script ended while the program waits for a key\n");
  }
}

TEST(HeadlessPolls, KeysBeyondTheFifteenthAreDroppedAtThePoll) {
  ScriptRun run("type abcdefghijklmnop\nwait");  // 16 keys
  run.Poll();
  // A full type-ahead does not end the run. The newest key is the one lost, so p goes while a to o
  // stay in order.
  EXPECT_EQ(run.diagnostics.str(), "type-ahead full: 1 key(s) dropped\n");
  EXPECT_EQ(run.machine.typeAhead.Size(), TypeAhead::kCapacity);
  std::string taken;
  while (auto key = run.machine.typeAhead.Pop()) taken += static_cast<char>(key->character);
  EXPECT_EQ(taken, "abcdefghijklmno");
}

TEST(HeadlessPolls, TheScriptStartsAtAClockReadingThatComesBeforeThePolls) {
  ScriptRun run("key a\nwait\nkey b\nwait");
  run.host.ReadTimeOfDay();  // runs the script to its first wait
  // The script has already passed "key a", but the host holds the key back until a poll delivers
  // it.
  EXPECT_TRUE(run.machine.typeAhead.Empty());
  EXPECT_EQ(PollOnce(run), "a");
  run.host.ReadTimeOfDay();  // after the first poll only polls move the script on
  EXPECT_TRUE(run.machine.typeAhead.Empty());
  EXPECT_EQ(PollOnce(run), "b");
}

struct ClockCase {
  const char* script;
  std::vector<TimeOfDay> readings;  // what successive readings give, without a poll between
};

// A reading returns the clock and then adds the step, wrapping at midnight: 23:59:59.98 plus 3
// hundredths is 00:00:00.01. A step of 8640001 is a whole day of 8640000 hundredths and one more,
// so the clock moves on by one hundredth. Queued readings go first and use up no steps, so the
// clock still starts at 08:00:00.00 after them.
const ClockCase kClockCases[] = {
    {"", {{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {"clock 10:00:00.50", {{10, 0, 0, 50}, {10, 0, 0, 50}}},
    {"clock 10:00:00.50\nclock-step 5", {{10, 0, 0, 50}, {10, 0, 0, 55}, {10, 0, 0, 60}}},
    {"clock 23:59:59.98\nclock-step 3", {{23, 59, 59, 98}, {0, 0, 0, 1}, {0, 0, 0, 4}}},
    {"clock 12:00:00.00\nclock-step 8640001", {{12, 0, 0, 0}, {12, 0, 0, 1}}},
    {"clock 08:00:00.00\nclock-step 10\nreadings 5 00:00:02.25",
     {{0, 0, 5, 0}, {0, 0, 2, 25}, {8, 0, 0, 0}, {8, 0, 0, 10}}},
    {"readings 1\nwait\nreadings 2",
     {{0, 0, 1, 0}, {0, 0, 0, 0}}},  // "readings 2" is after the wait
};

TEST(HeadlessClock, ReadingsComeFromTheQueueThenFromTheSteppingClock) {
  for (const ClockCase& c : kClockCases) {
    ScriptRun run(c.script);
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
      const TimeOfDay got = run.host.ReadTimeOfDay();
      const TimeOfDay& want = c.readings[i];
      EXPECT_TRUE(got.hours == want.hours && got.minutes == want.minutes &&
                  got.seconds == want.seconds && got.hundredths == want.hundredths)
          << c.script << ", reading " << i + 1 << ": got " << got.hours << ":" << got.minutes << ":"
          << got.seconds << "." << got.hundredths;
    }
  }
}

TEST(HeadlessClock, AClockSetAfterAWaitHoldsFromThePollThatEndsTheWait) {
  ScriptRun run("clock 01:00:00.00\nwait 2\nclock 02:00:00.00\nwait");
  EXPECT_EQ(run.host.ReadTimeOfDay().hours, 1);
  run.Poll();
  EXPECT_EQ(run.host.ReadTimeOfDay().hours, 1);
  run.Poll();
  // Two polls are done, yet the wait ends only when a third one comes, so the second clock command
  // has not run.
  EXPECT_EQ(run.host.ReadTimeOfDay().hours, 1);
  run.Poll();  // the wait has let its two polls happen
  EXPECT_EQ(run.host.ReadTimeOfDay().hours, 2);
}

TEST(HeadlessSnapshots, ASnapOnTheStartUpTextScreenWritesNothing) {
  testing::TempFolder folder;
  ScriptRun run("snap early\nwait", folder.Path().string());
  // The snap stands before the first wait, so this poll carries it out. The refusal is only a
  // diagnostic, and the poll returns normally.
  run.Poll();
  EXPECT_FALSE(std::filesystem::exists(folder.File("early.png")));
  EXPECT_NE(run.diagnostics.str().find("snap early: the start-up text screen is showing"),
            std::string::npos)
      << run.diagnostics.str();
}

TEST(HeadlessSnapshots, ASnapOnTheGraphicsScreenWritesItsFile) {
  testing::TempFolder folder;
  ScriptRun run("wait\nsnap first\nsnap second\nwait", folder.Path().string());
  // Without this switch both snaps would be refused as on the start-up text screen.
  EnterGraphicsMode(run.machine.screen);
  run.Poll();
  EXPECT_FALSE(std::filesystem::exists(folder.File("first.png")));
  // The first poll belonged to the opening wait. This one moves the script on, and both snaps are
  // carried out in it because no wait stands between them.
  run.Poll();
  EXPECT_TRUE(std::filesystem::exists(folder.File("first.png")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("second.png")));
  EXPECT_EQ(run.diagnostics.str(), "");
}

TEST(HeadlessSnapshots, ASnapThatCannotBeWrittenStopsTheRun) {
  testing::TempFolder folder;
  ScriptRun run("snap lost\nwait", folder.File("no-such-folder"));
  EnterGraphicsMode(run.machine.screen);
  try {
    run.Poll();
    ADD_FAILURE() << "the run went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, kSnapshotFailedStatus);
  }
  EXPECT_NE(run.diagnostics.str().find("snap lost: cannot create"), std::string::npos)
      << run.diagnostics.str();
}

TEST(HeadlessHost, StartUpTextGoesToItsStream) {
  ScriptRun run("");
  run.host.WriteStartupText("Quorvane\n");
  run.host.WriteStartupText("second line\n");
  EXPECT_EQ(run.startupText.str(), "Quorvane\nsecond line\n");
}

}  // namespace
}  // namespace quorvane
