/*
 * Checks the life of a bomb: SpawnBomb fills a slot, MoveBombs draws and moves it, RemoveBomb
 * erases it and frees the slot. The tests set slots, counters and the craft's row directly in the
 * fixture's state, make the call, then compare the state and the visible pixels. Sprites are drawn
 * by exclusive or, so drawing one again at the same place erases it, and a test that marks a bomb
 * as drawn must first put its image on the screen.
 */
#include "game/bombs.h"

#include <gtest/gtest.h>

#include "machine/chance.h"
#include "play_fixture.h"

namespace quorvane {
namespace {

using BombTest = testing::PlayFixture;

// Rows drawn (whole part of NextRandom() x 100) after reseeding from these
// times; a draw of 0 to 10 is thrown away and drawn again.
struct SpawnRowCase {
  const char* time;
  // Seconds since midnight, with the hundredths rounded to 1/256: the .07 of 10:00:01.07 is 18/256
  // = 0.0703125.
  double clock;
  const char* draws;
  std::int16_t row;
};

TEST_F(BombTest, SpawnTakesTheFirstRowAbove10AtColumn190AndDrawsNothing) {
  const SpawnRowCase cases[] = {
      {"10:00:00.50", 36000.5, "28", 28},
      {"10:00:00.00", 36000.0, "3, 24", 24},
      {"10:00:01.07", 36001.0703125, "6, 5, 18", 18},
      {"10:00:02.13", 36002.12890625, "10, 86", 86},
      {"10:00:01.72", 36001.71875, "11", 11},
  };
  for (const SpawnRowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time << ", draws " << c.draws);
    // A machine of its own for each case keeps the screen and the random state of one case out of
    // the next.
    Machine fresh(host);
    SetGraphicsMode(fresh);
    Reseed(fresh, c.clock);
    state.bombs = {};
    state.bombCount = 0;
    // Starts away from 0, so that the check below shows the spawn resetting it.
    state.spawnTimer = 75;
    const Screen before = fresh.screen;

    SpawnBomb(fresh, state);

    const Bomb& bomb = state.bombs[0];
    EXPECT_EQ(bomb.alive, 1);
    EXPECT_EQ(bomb.drawn, 0);
    EXPECT_EQ(bomb.x, 190);
    EXPECT_EQ(bomb.y, c.row);
    EXPECT_EQ(state.bombCount, 1);
    EXPECT_EQ(state.spawnTimer, 0);
    // The spawn leaves the screen alone and drawn at 0; the first image comes from MoveBombs.
    EXPECT_TRUE(testing::SameVisiblePixels(fresh.screen, before));
  }
}

TEST_F(BombTest, SpawnReusesTheLowestFreeSlot) {
  // This time draws row 28 at once, as in the first case of the test above.
  Reseed(machine, 36000.5);
  for (int slot = 0; slot < 10; ++slot) state.bombs[slot] = {50, 60, 1, 1};
  state.bombs[3] = {};
  state.bombs[6] = {};
  state.bombs[1] = {0, 7, 0, 0};  // not free: only x and y both 0 free a slot
  // Agrees with the slots: ten less the free 3 and 6, with slot 1 counted as taken.
  state.bombCount = 8;

  SpawnBomb(machine, state);

  EXPECT_EQ(state.bombs[3].x, 190);
  EXPECT_EQ(state.bombs[3].alive, 1);
  EXPECT_EQ(state.bombs[6].x, 0);
  EXPECT_EQ(state.bombs[1].x, 0);
  EXPECT_EQ(state.bombCount, 9);
}

TEST_F(BombTest, SpawnWithEverySlotTakenChangesNothing) {
  for (Bomb& bomb : state.bombs) bomb = {100, 50, 1, 1};
  state.bombCount = 10;
  state.spawnTimer = 80;
  // An unchanged random state proves that no row is drawn when there is no slot to use, so a full
  // table does not shift later random numbers.
  const std::uint32_t randomBefore = machine.random.State();

  SpawnBomb(machine, state);

  for (const Bomb& bomb : state.bombs) EXPECT_EQ(bomb.x, 100);
  EXPECT_EQ(state.bombCount, 10);
  EXPECT_EQ(state.spawnTimer, 80);
  EXPECT_EQ(machine.random.State(), randomBefore);
}

struct HomingCase {
  std::int16_t row;
  std::int16_t craftRow;
  std::int16_t rowAfter;
};

// The row steps by one towards the craft first and is corrected afterwards: from 100 it goes to
// 101, past the limit, and back 3 to 98; from 2 it goes to 1, above row 4, and down 3 to 4.
TEST_F(BombTest, MoveDriftsOneColumnLeftAndHomesOnTheCraftsTopRow) {
  const HomingCase cases[] = {
      {50, 100, 51},  {60, 50, 59},  {50, 50, 50},  // towards the craft, or stay on its row
      {4, 4, 4},                                    // the highest row the craft can take
      {100, 128, 98},                               // cannot follow below row 100: 101 goes back 3
      {99, 128, 100}, {98, 128, 99}, {2, 1, 4},     // above row 4 is sent 3 rows down
  };
  for (const HomingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bomb on row " << c.row << ", craft on " << c.craftRow);
    const Screen blank = machine.screen;
    state.playerY = c.craftRow;
    state.bombs = {};
    state.bombs[4] = {150, c.row, 1, 1};
    // The slot is marked as drawn, so the move starts by erasing at the old place. Without this
    // image the erase would leave one behind.
    XorSpriteClipped(machine.screen, state.bombSprite, 150, c.row);

    MoveBombs(machine, state);

    EXPECT_EQ(state.bombs[4].x, 149);
    EXPECT_EQ(state.bombs[4].y, c.rowAfter);
    EXPECT_TRUE(
        testing::SameVisiblePixels(machine.screen, With(blank, state.bombSprite, 149, c.rowAfter)));
    // Takes the moved bomb off the screen, so that the next case starts blank again.
    machine.screen = blank;
  }
}

TEST_F(BombTest, MoveDrawsANewBombFirstAndSkipsUnoccupiedSlots) {
  const Screen blank = machine.screen;
  state.playerY = 40;
  state.bombs[0] = {190, 40, 1, 0};  // spawned this frame: drawn once, no erase
  state.bombs[1] = {0, 30, 0, 0};    // a slot with column 0 or row 0 is not moved
  state.bombs[2] = {80, 0, 0, 0};
  state.bombs[9] = {120, 40, 1, 1};
  // Only slot 9 gets an image beforehand; slot 0 has drawn 0, and an erase there would show up as
  // stray pixels in the comparison.
  XorSpriteClipped(machine.screen, state.bombSprite, 120, 40);

  MoveBombs(machine, state);

  EXPECT_EQ(state.bombs[0].x, 189);
  EXPECT_EQ(state.bombs[0].drawn, 1);
  EXPECT_EQ(state.bombs[1].x, 0);
  EXPECT_EQ(state.bombs[1].drawn, 0);
  EXPECT_EQ(state.bombs[2].x, 80);
  EXPECT_EQ(state.bombs[9].x, 119);
  EXPECT_TRUE(testing::SameVisiblePixels(
      machine.screen, With(With(blank, state.bombSprite, 189, 40), state.bombSprite, 119, 40)));
}

// The first move only draws, at columns 99 and 129; the second erases those images and draws at 98
// and 128. The second bomb climbs from row 70 through 69 to 68. Exclusive or lets each image be
// taken out from under the other without harming it.
TEST_F(BombTest, OverlappingBombsEraseAndRedrawEachOnItsOwn) {
  const Screen blank = machine.screen;
  state.playerY = 60;
  state.bombs[0] = {100, 60, 1, 0};
  state.bombs[1] = {130, 70, 1, 0};
  MoveBombs(machine, state);
  MoveBombs(machine, state);
  EXPECT_TRUE(testing::SameVisiblePixels(
      machine.screen, With(With(blank, state.bombSprite, 98, 60), state.bombSprite, 128, 68)));
}

TEST_F(BombTest, RemoveErasesFreesTheSlotAndCountsDown) {
  // The image is on the screen in both rounds, so the erase must happen whatever the drawn flag
  // says.
  for (std::int16_t drawn : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "drawn " << drawn);
    const Screen blank = machine.screen;
    state.bombs[7] = {5, 44, 1, drawn};
    state.bombCount = 3;
    XorSpriteClipped(machine.screen, state.bombSprite, 5, 44);

    // Bombs are numbered from 1 here: 8 removes slot 7.
    RemoveBomb(machine, state, 8);

    EXPECT_EQ(state.bombs[7].x, 0);
    EXPECT_EQ(state.bombs[7].y, 0);
    EXPECT_EQ(state.bombs[7].alive, 0);
    EXPECT_EQ(state.bombs[7].drawn, 0);
    EXPECT_EQ(state.bombCount, 2);
    EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, blank));
  }
}

}  // namespace
}  // namespace quorvane
