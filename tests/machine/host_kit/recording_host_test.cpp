#include "machine/host_kit/recording_host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "machine/host_kit/key_names.h"
#include "machine/input/play_controls.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/program_end.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_run.h"

namespace quorvane {
namespace {

using testing::ScriptRun;

TEST(Recording, WritesKeysAtTheirPollsAndEveryReadingInOrder) {
  ScriptRun live("clock 10:00:00.00\nclock-step 25\nkey a b\nwait\nwait 2\nkey enter\nwait\n");
  std::ostringstream recorded;
  RecordingHost recorder(live.host, recorded);
  Machine machine(recorder);

  PollKeyboard(machine);    // a and b arrive
  machine.typeAhead.Pop();  // the program takes a; b stays waiting
  recorder.ReadTimeOfDay();
  recorder.ReadTimeOfDay();
  PollKeyboard(machine);  // nothing new: b was there before
  PollKeyboard(machine);
  PollKeyboard(machine);  // enter arrives
  recorder.Finish();

  EXPECT_EQ(recorded.str(),
            "# A recorded run: the keys at each keyboard poll and every clock reading.\n"
            "key a b\n"
            "readings 10:00:00.00 10:00:00.25\n"
            "wait 3\n"
            "key enter\n"
            "wait\n");
}

// A host that takes keys from a person, as the window does: play reads them
// as the player's settings choose (here the arrows preset), prompts as typed.
class PlayersHost : public testing::FakeHost {
 public:
  void ReadKeysFor(KeyReader reader) override { reader_ = reader; }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override {
    FakeHost::PollKeyboard(keysWaiting);
    return controls_.StrokesFor(reader_, {{KeyStroke{0, 0x48}, KeySource::Key(PcKey::kUp)}});
  }

 private:
  PlayControls controls_{Arrows()};
  static PlayerSettings Arrows() {
    PlayerSettings settings;
    settings.keys = KeyPreset::kArrows;
    return settings;
  }
  KeyReader reader_ = KeyReader::kPrompt;
};

TEST(Recording, HoldsTheKeysAsTheirReaderTookThem) {
  PlayersHost live;
  std::ostringstream recorded;
  RecordingHost recorder(live, recorded);
  Machine machine(recorder);
  EXPECT_EQ(PollKey(machine), KeyText({0, 0x48}));  // a prompt: the Up arrow
  EXPECT_EQ(PollPlayKey(machine), "a");             // play: up, as the preset chose
  recorder.Finish();
  EXPECT_EQ(recorded.str(),
            "# A recorded run: the keys at each keyboard poll and every clock reading.\n"
            "key up\n"
            "wait\n"
            "key a\n"
            "wait\n");
}

// The lines still pending, after what is written, make the run so far a
// whole script, at any poll; taking them changes nothing that follows.
TEST(Recording, PendingLinesCompleteTheScriptSoFar) {
  ScriptRun live("clock 10:00:00.00\nclock-step 25\nkey a\nwait\nwait 2\nkey b\nwait\n");
  std::ostringstream recorded;
  RecordingHost recorder(live.host, recorded);
  Machine machine(recorder);
  const std::string header =
      "# A recorded run: the keys at each keyboard poll and every clock reading.\n";

  EXPECT_EQ(recorded.str() + recorder.PendingLines(), header);
  PollKeyboard(machine);  // a arrives
  recorder.ReadTimeOfDay();
  EXPECT_EQ(recorded.str() + recorder.PendingLines(),
            header + "key a\nreadings 10:00:00.00\nwait\n");
  PollKeyboard(machine);
  PollKeyboard(machine);
  EXPECT_EQ(recorded.str() + recorder.PendingLines(),
            header + "key a\nreadings 10:00:00.00\nwait 3\n");
  PollKeyboard(machine);  // b arrives
  EXPECT_EQ(recorded.str() + recorder.PendingLines(),
            header + "key a\nreadings 10:00:00.00\nwait 3\nkey b\nwait\n");
  recorder.Finish();
  EXPECT_EQ(recorded.str(), header + "key a\nreadings 10:00:00.00\nwait 3\nkey b\nwait\n");
}

// A host that stands for a person at a keyboard: every poll brings none to
// three keys, some of them with no name of their own; every reading a new time.
class LiveKeyboard : public Host {
 public:
  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  // More keys arrive than the program takes, so the type-ahead fills up and
  // drops some: they must not be recorded.
  std::vector<KeyStroke> PollKeyboard(bool) override {
    std::vector<KeyStroke> keys;
    for (int count = Next() % 4; count > 0; --count) {
      const std::uint32_t roll = Next();
      KeyStroke key{static_cast<std::uint8_t>(roll), static_cast<std::uint8_t>(roll >> 8)};
      if (roll % 5 == 0) key = *KeyFromName(roll % 2 ? "a" : "ctrl+break");
      keys.push_back(key);
    }
    return keys;
  }
  void KeysDropped(int count) override { dropped += count; }
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override {
    const int hundredths = static_cast<int>(Next() % 8640000);
    const int seconds = hundredths / 100;
    return {seconds / 3600, seconds / 60 % 60, seconds % 60, hundredths % 100};
  }
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}

 private:
  std::uint32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 8;
  }
  std::uint32_t state_ = 2026;

 public:
  int dropped = 0;
};

// A small program against the machine: one key taken per poll, clock readings
// at irregular places, and the screen marked by both.
std::vector<std::string> RunProgramOfPolls(Machine& machine, int polls) {
  std::vector<std::string> trace;
  for (int poll = 0; poll < polls; ++poll) {
    std::string line = std::to_string(SecondsSinceMidnight(machine.host.ReadTimeOfDay()));
    PollKeyboard(machine);
    const auto key = machine.typeAhead.Pop();
    if (key) {
      line += " " + NameOfKey(*key);
      if (key->character % 3 == 0) {
        line += " " + std::to_string(SecondsSinceMidnight(machine.host.ReadTimeOfDay()));
      }
      machine.screen.memory[(key->character * 256 + key->scanCode) % kVisibleBytes] ^= poll & 0xFF;
    }
    trace.push_back(line);
  }
  return trace;
}

TEST(Recording, AReplayOfARecordedRunRepeatsItExactly) {
  constexpr int kPolls = 400;
  LiveKeyboard live;
  std::ostringstream recorded;
  std::vector<std::string> liveTrace;
  Screen liveScreen;
  {
    RecordingHost recorder(live, recorded);
    Machine machine(recorder);
    liveTrace = RunProgramOfPolls(machine, kPolls);
    liveScreen = machine.screen;
    recorder.Finish();
  }

  ASSERT_GT(live.dropped, 0) << "the run must drop keys for the recording to leave them out";

  ScriptRun replay(recorded.str());
  Machine machine(replay.host);
  const std::vector<std::string> replayTrace = RunProgramOfPolls(machine, kPolls);
  ASSERT_EQ(replayTrace.size(), liveTrace.size());
  for (std::size_t i = 0; i < liveTrace.size(); ++i) {
    ASSERT_EQ(replayTrace[i], liveTrace[i]) << "first difference at poll " << i + 1;
  }
  EXPECT_EQ(machine.screen.memory, liveScreen.memory);
  // The replay has used up the recording: one more poll finds the script ended.
  EXPECT_THROW(RunProgramOfPolls(machine, 1 + static_cast<int>(machine.typeAhead.Size())),
               ProgramEnd);
}

TEST(Recording, ARunThatEndsWithItsScriptEndsAtTheSamePollWhenReplayed) {
  auto pollsUntilTheEnd = [](Host& host) {
    Machine machine(host);
    int polls = 0;
    try {
      for (;;) {
        RunProgramOfPolls(machine, 1);
        ++polls;
      }
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 3);
    }
    return polls;
  };
  ScriptRun live("key a\nwait 3\nkey b c\nwait\n");
  std::ostringstream recorded;
  int livePolls = 0;
  {
    RecordingHost recorder(live.host, recorded);
    livePolls = pollsUntilTheEnd(recorder);
    recorder.Finish();
  }
  EXPECT_EQ(livePolls, 5);  // a, two empty polls, b (c arrives with it), c
  ScriptRun replay(recorded.str());
  EXPECT_EQ(pollsUntilTheEnd(replay.host), livePolls) << recorded.str();
}

}  // namespace
}  // namespace quorvane
