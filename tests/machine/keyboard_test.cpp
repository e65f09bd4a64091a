/*
 * Follows keys from the host through the type-ahead to the program. PollKey returns at once with a
 * text that may be empty, the waiting functions poll until a key comes, and PollKeyboard moves the
 * keys of one host poll into the type-ahead. The tests line up keys on a fake host first and then
 * compare its counts of polls, awaits, beeps and dropped keys.
 */
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include "console_fixture.h"
#include "tests/support/keys.h"

namespace quorvane {
namespace {

struct KeyTextCase {
  const char* name;
  KeyStroke key;
  std::string text;
};

TEST_F(TextScreenTest, PollKeyGivesTheCharacterOrZeroAndTheScanCode) {
  // A key whose character is 0 gives two characters, the zero and the scan code. Those texts are
  // built with an explicit length of 2, because a string made from the bare literal would stop at
  // the zero.
  const KeyTextCase cases[] = {
      {"a", keys::Char('a'), "a"},
      {"Shift+a", {'A', 0x1E}, "A"},
      {"Enter", keys::kEnter, "\r"},
      {"Esc", keys::kEsc, "\x1B"},
      {"Ctrl+C", keys::Ctrl('c'), "\x03"},
      {"Up", keys::Extended(scan::kUp), std::string("\0\x48", 2)},
      {"Down", keys::Extended(scan::kDown), std::string("\0\x50", 2)},
      {"Left", keys::Extended(scan::kLeft), std::string("\0\x4B", 2)},
      {"Right", keys::Extended(scan::kRight), std::string("\0\x4D", 2)},
      {"F1", keys::Extended(scan::kF1), std::string("\0\x3B", 2)},
      {"Alt+x", keys::Alt('x'), std::string("\0\x2D", 2)},
  };
  for (const KeyTextCase& c : cases) {
    host.Type({c.key});
    EXPECT_EQ(PollKey(machine), c.text) << c.name;
  }
}

TEST_F(TextScreenTest, PollKeyReturnsAtOnceWhenNothingWasTyped) {
  EXPECT_EQ(PollKey(machine), "");
  EXPECT_EQ(host.polls, 1);
  EXPECT_EQ(host.awaits, 0);
}

TEST_F(TextScreenTest, PollKeyTakesOneKeyPerCallOldestFirst) {
  host.TypeAtOnce({keys::Char('a'), keys::Char('b')});
  EXPECT_EQ(PollKey(machine), "a");
  EXPECT_EQ(PollKey(machine), "b");
  EXPECT_EQ(PollKey(machine), "");
  // Each call polls the host, even the second one, which finds b already waiting.
  EXPECT_EQ(host.polls, 3);
}

TEST_F(TextScreenTest, CtrlBreakIsTakenAndSkipped) {
  host.TypeAtOnce({kCtrlBreak, keys::Char('x')});
  EXPECT_EQ(PollKey(machine), "x");
  host.TypeAtOnce({kCtrlBreak, kCtrlBreak});
  EXPECT_EQ(PollKey(machine), "");
  EXPECT_TRUE(machine.typeAhead.Empty());
  // One call goes past any Ctrl+Break in the type-ahead without polling again, so two calls make
  // two polls.
  EXPECT_EQ(host.polls, 2);
}

TEST_F(TextScreenTest, WaitForKeySleepsBetweenEmptyPollsAndDropsTheKey) {
  host.Idle();
  host.TypeAtOnce({kCtrlBreak});
  host.TypeAtOnce({keys::Char('k'), keys::Char('l')});
  WaitForKey(machine);
  // The polls bring nothing, then only Ctrl+Break, then k and l. Ctrl+Break does not end the wait,
  // so the host is awaited after each of the first two.
  EXPECT_EQ(host.polls, 3);
  EXPECT_EQ(host.awaits, 2);
  EXPECT_EQ(PollKey(machine), "l");
}

TEST_F(TextScreenTest, WaitForKeyStrokeHandsOverCtrlBreak) {
  host.Idle();
  host.Type({kCtrlBreak});
  EXPECT_EQ(WaitForKeyStroke(machine), kCtrlBreak);
  EXPECT_EQ(host.polls, 2);
}

TEST_F(TextScreenTest, KeysThatFindTheTypeAheadFullAreDroppedEachWithABeep) {
  struct Case {
    int waiting;   // keys already in the type-ahead
    int arriving;  // keys that one poll brings
    int dropped;
  };
  // The type-ahead holds 15 keys: 10 waiting and 8 arriving make 18, so 3 are dropped.
  const Case cases[] = {{0, 3, 0}, {0, 15, 0}, {0, 17, 2}, {10, 5, 0}, {10, 8, 3}, {15, 1, 1}};
  for (const Case& c : cases) {
    // These hide the fixture's host and machine, so each case starts with zero counts and an empty
    // type-ahead.
    testing::FakeHost host;
    Machine machine(host);
    std::vector<KeyStroke> keys;
    for (int i = 0; i < c.waiting + c.arriving; ++i) keys.push_back(keys::Char('a' + i % 26));
    // Pushing directly keeps these keys out of the host's counts.
    for (int i = 0; i < c.waiting; ++i) machine.typeAhead.Push(keys[i]);
    host.TypeAtOnce(std::vector<KeyStroke>(keys.begin() + c.waiting, keys.end()));

    PollKeyboard(machine);
    const std::string name = std::to_string(c.waiting) + " + " + std::to_string(c.arriving);
    // The single entry shows that the host was polled once, and its value that the host was told
    // whether keys were waiting beforehand.
    EXPECT_EQ(host.waitingAtPolls, std::vector<bool>{c.waiting > 0}) << name;
    EXPECT_EQ(host.beeps, c.dropped) << name;
    EXPECT_EQ(host.keysDropped, c.dropped) << name;
    // The oldest keys stay, in order; the last ones of the poll are the dropped ones.
    const std::size_t kept = static_cast<std::size_t>(c.waiting + c.arriving - c.dropped);
    ASSERT_EQ(machine.typeAhead.Size(), kept) << name;
    for (std::size_t i = 0; i < kept; ++i) EXPECT_EQ(machine.typeAhead.Pop(), keys[i]) << name;
  }
}

}  // namespace
}  // namespace quorvane
