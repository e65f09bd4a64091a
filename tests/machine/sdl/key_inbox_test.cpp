#include "machine/sdl/key_inbox.h"

#include <gtest/gtest.h>

#include "key_stroke_printer.h"

namespace quorvane {
namespace {

KeyStroke Letter(int i) {
  return {static_cast<std::uint8_t>('a' + i), 0};
}

TEST(KeyInbox, TheSixteenthKeyOverflowsAndTheFifteenFirstArriveInOrder) {
  KeyInbox inbox;
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(inbox.Put(Letter(i))) << "key " << i;
  EXPECT_FALSE(inbox.Put(Letter(15)));

  TypeAhead typeAhead;
  EXPECT_EQ(inbox.MoveInto(typeAhead), 0u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(typeAhead.Pop(), Letter(i)) << "key " << i;
  EXPECT_TRUE(typeAhead.Empty());
}

TEST(KeyInbox, KeysThatFindTheTypeAheadFullAreDroppedAndCounted) {
  TypeAhead typeAhead;
  for (int i = 0; i < 10; ++i) typeAhead.Push(Letter(i));
  KeyInbox inbox;
  for (int i = 10; i < 16; ++i) inbox.Put(Letter(i));

  EXPECT_EQ(inbox.MoveInto(typeAhead), 1u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(typeAhead.Pop(), Letter(i)) << "key " << i;
  // The inbox is empty again: the next move brings nothing.
  EXPECT_EQ(inbox.MoveInto(typeAhead), 0u);
  EXPECT_TRUE(typeAhead.Empty());
}

TEST(KeyInbox, AWaitEndsAtOnceWhenAKeyOrTheCloseRequestIsThere) {
  const auto forever = std::chrono::hours(24);
  KeyInbox withKey;
  withKey.Put(Letter(0));
  withKey.WaitForKey(forever);

  KeyInbox closing;
  EXPECT_FALSE(closing.CloseRequested());
  closing.RequestClose();
  EXPECT_TRUE(closing.CloseRequested());
  closing.WaitForKey(forever);
  closing.WaitForClose(forever);
}

}  // namespace
}  // namespace quorvane
