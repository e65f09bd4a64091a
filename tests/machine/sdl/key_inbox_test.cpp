/*
 * Fills an inbox, asks it to close or to toggle capture, and checks what the reader gets back, all
 * on one thread. A wait therefore begins with its reason already there; one that missed it would
 * hang the run, not fail an expectation.
 */
#include "machine/sdl/key_inbox.h"

#include <gtest/gtest.h>

#include "tests/support/key_stroke_printer.h"

namespace quorvane {
namespace {

// Stays within the letters for i from 0 to 25: Letter(3) is 'd' with scan code 0.
HostKey Letter(std::size_t i) {
  return {KeyStroke{static_cast<std::uint8_t>('a' + i), 0}, {}};
}

TEST(KeyInbox, HandsOverEveryKeyInOrderAndIsEmptyAfterwards) {
  KeyInbox inbox;
  for (int i = 0; i < 20; ++i) inbox.Put(Letter(i));  // more than a type-ahead holds
  const std::vector<HostKey> keys = inbox.TakeAll();
  ASSERT_EQ(keys.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(keys[i], Letter(i)) << "key " << i;
  EXPECT_TRUE(inbox.TakeAll().empty());
}

TEST(KeyInbox, KeepsNoMoreThanItsBoundBetweenTwoPolls) {
  KeyInbox inbox;
  for (std::size_t i = 0; i < KeyInbox::kMostKeys + 5; ++i) inbox.Put(Letter(i % 26));
  const std::vector<HostKey> keys = inbox.TakeAll();
  ASSERT_EQ(keys.size(), KeyInbox::kMostKeys);
  // Had the oldest keys been dropped, the last would be five letters further on.
  EXPECT_EQ(keys.back(), Letter((KeyInbox::kMostKeys - 1) % 26)) << "the latest keys are lost";
}

TEST(KeyInbox, AWaitEndsAtOnceWhenAKeyTheCloseRequestOrACaptureToggleIsThere) {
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

  // A toggle is taken once; the wait for a key ends for it, a pause does not.
  KeyInbox capturing;
  EXPECT_FALSE(capturing.TakeCaptureRequest());
  capturing.RequestCapture();
  capturing.WaitForKey(forever);
  // The short limit lets this pause run out, and the toggle must outlast both waits.
  capturing.WaitForClose(std::chrono::milliseconds(1));
  EXPECT_TRUE(capturing.TakeCaptureRequest());
  EXPECT_FALSE(capturing.TakeCaptureRequest());
}

}  // namespace
}  // namespace quorvane
