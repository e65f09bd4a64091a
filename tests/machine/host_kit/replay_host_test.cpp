#include "machine/host_kit/replay_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "machine/host_kit/script.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace quorvane {
namespace {

// Stands for the window: every poll brings the key w, the clock reads noon.
class WindowStandIn : public Host {
 public:
  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  std::vector<KeyStroke> PollKeyboard(bool) override {
    // Since every poll brings a w, window input that slipped through during the script would show
    // where a, b or no key is expected.
    ++polls;
    return {{'w', 0x11}};
  }
  void AwaitKeyboard() override { ++awaits; }
  TimeOfDay ReadTimeOfDay() override { return {12, 0, 0, 0}; }
  void Beep() override { ++beeps; }
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}
  int polls = 0;
  int awaits = 0;
  int beeps = 0;
};

TEST(ReplayHost, TheScriptDrivesTheWindowUntilItEndsThenTheWindowTakesOver) {
  ParsedScript parsed = ParseScript("clock 10:00:00.00\nkey a\nwait\nkey b\nwait 2\n");
  ASSERT_FALSE(parsed.error);
  std::ostringstream diagnostics;
  ScriptPlayer player(std::move(parsed.commands), ".", diagnostics);
  WindowStandIn window;
  ReplayHost replay(window, player);
  Machine machine(replay);

  const auto poll = [&] {
    PollKeyboard(machine);
    const auto key = machine.typeAhead.Pop();
    return key ? static_cast<char>(key->character) : '-';
  };
  EXPECT_EQ(machine.host.ReadTimeOfDay().hours, 10);
  EXPECT_EQ(poll(), 'a');  // what is typed into the window is not part of the run
  EXPECT_EQ(poll(), 'b');
  machine.host.AwaitKeyboard();
  EXPECT_EQ(window.awaits, 0) << "a key wait during the script sleeps on nothing";
  EXPECT_EQ(poll(), '-');
  EXPECT_EQ(machine.host.ReadTimeOfDay().hours, 10);
  // The last "wait 2" covers the poll that gave b and the empty one after it, so this is the first
  // poll beyond the script.
  EXPECT_EQ(poll(), 'w');  // the script has ended: the window's keys and clock count now
  EXPECT_EQ(machine.host.ReadTimeOfDay().hours, 12);
  machine.host.AwaitKeyboard();
  EXPECT_EQ(window.awaits, 1);
  EXPECT_EQ(window.polls, 4) << "every poll is paced and shown by the window, once";
}

TEST(ReplayHost, KeysThatFindTheTypeAheadFullBeepInTheWindow) {
  std::string script = "key";
  for (int i = 0; i < 17; ++i) script += " x";
  ParsedScript parsed = ParseScript(script + "\nwait\n");
  ASSERT_FALSE(parsed.error);
  std::ostringstream diagnostics;
  ScriptPlayer player(std::move(parsed.commands), ".", diagnostics);
  WindowStandIn window;
  ReplayHost replay(window, player);
  Machine machine(replay);
  PollKeyboard(machine);
  EXPECT_EQ(machine.typeAhead.Size(), TypeAhead::kCapacity);
  // All 17 keys arrive in one poll and 15 fit, so two are dropped, and each drop reaches the
  // window as a beep.
  EXPECT_EQ(window.beeps, 2);
}

}  // namespace
}  // namespace quorvane
