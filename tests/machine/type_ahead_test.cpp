/*
 * Checks that the type-ahead hands keys back in the order they came, refuses them when full and
 * can be used again after a clear.
 */
#include "machine/type_ahead.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

KeyStroke Key(int i) {
  return {static_cast<std::uint8_t>('a' + i % 26), static_cast<std::uint8_t>(i)};
}

TEST(TypeAhead, HoldsFifteenKeysOldestFirstAndRefusesTheSixteenth) {
  TypeAhead typeAhead;
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(typeAhead.Push(Key(i))) << "key " << i;
  EXPECT_FALSE(typeAhead.Push(Key(15)));
  EXPECT_EQ(typeAhead.Size(), TypeAhead::kCapacity);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(typeAhead.Pop(), Key(i)) << "key " << i;
  EXPECT_EQ(typeAhead.Pop(), std::nullopt);
  EXPECT_TRUE(typeAhead.Empty());
}

TEST(TypeAhead, KeepsItsOrderAcrossTheEndOfItsRing) {
  // Every start position of the ring, each time filled to the brim and emptied.
  TypeAhead typeAhead;
  int next = 0;
  int expected = 0;
  for (std::size_t start = 0; start < 2 * TypeAhead::kCapacity; ++start) {
    while (typeAhead.Push(Key(next))) ++next;
    // The refused push left next unchanged, so that key is offered again in the following round.
    // Popping 14 of 15 leaves one key waiting, and later rounds add 14 each.
    ASSERT_EQ(typeAhead.Size(), TypeAhead::kCapacity);
    for (std::size_t i = 0; i < TypeAhead::kCapacity - 1; ++i) {
      ASSERT_EQ(typeAhead.Pop(), Key(expected++)) << "start " << start;
    }
  }
}

TEST(TypeAhead, ClearDropsEveryWaitingKey) {
  TypeAhead typeAhead;
  for (int i = 0; i < 4; ++i) typeAhead.Push(Key(i));
  // Moves the front on before clearing, so Key(1) would come out below if anything survived.
  typeAhead.Pop();
  typeAhead.Clear();
  EXPECT_TRUE(typeAhead.Empty());
  EXPECT_TRUE(typeAhead.Push(Key(9)));
  EXPECT_EQ(typeAhead.Pop(), Key(9));
}

}  // namespace
}  // namespace quorvane
