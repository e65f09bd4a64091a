#include "game/shots.h"

#include <gtest/gtest.h>

#include "machine/chance.h"
#include "play_fixture.h"

namespace quorvane {
namespace {

using ShotTest = testing::PlayFixture;

struct FireCase {
  int slot;
  std::int16_t playerY;
  std::int16_t startRow;
};

TEST_F(ShotTest, FireSetsTheStartOfFlightAndDrawsNothing) {
  const FireCase cases[] = {
      {1, 100, 124}, {2, 100, 109},  // 24 and 9 rows below the craft's top row
      {1, 4, 28},    {2, 4, 13},     // the craft at its highest
      {1, 105, 129}, {1, 106, 129},  // the lowest start row holds slot 1 from here on
      {2, 120, 129}, {2, 128, 129},  // and slot 2 from 120
      {1, 128, 129},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ", craft on row " << c.playerY);
    state.shots = {};
    state.playerY = c.playerY;
    state.frameKey = "x";
    const Screen before = machine.screen;

    FireShot(machine, state, c.slot);

    const Shot& shot = state.shots[c.slot - 1];
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(shot.drawn, 0);
    EXPECT_EQ(shot.x, 100);
    EXPECT_EQ(shot.y, c.startRow);
    EXPECT_EQ(state.shots[2 - c.slot].active, 0) << "the other slot stays idle";
    EXPECT_EQ(state.frameKey, "");
    EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, before));
  }
}

TEST_F(ShotTest, FirstMoveDrawsWithoutEraseAndLaterMovesLeaveOneImage) {
  state.playerY = 100;
  FireShot(machine, state, 2);
  const Screen blank = machine.screen;

  MoveShot(machine, state, 2);
  EXPECT_EQ(state.shots[1].drawn, 1);
  EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, With(blank, state.shotSprite, 105, 109)));

  MoveShot(machine, state, 2);
  EXPECT_EQ(state.shots[1].x, 110);
  EXPECT_EQ(state.shots[1].y, 109);
  EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, With(blank, state.shotSprite, 110, 109)));
}

struct RowCase {
  std::int16_t row;
  std::int16_t rowAfter;
};

TEST_F(ShotTest, MoveErasesAtTheOldRowThenKeepsTheShotOffTheEdges) {
  const RowCase cases[] = {
      {130, 127}, {131, 128},  // a wobble took the shot down to row 130 or further
      {129, 129}, {11, 11},    // rows in between stay
      {10, 13},   {8, 11},     // near the top: 3 rows down
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shot on row " << c.row);
    const Screen blank = machine.screen;
    state.shots[0] = {150, c.row, 1, 1};
    XorSpriteClipped(machine.screen, state.shotSprite, 150, c.row);  // its image so far

    MoveShot(machine, state, 1);

    EXPECT_EQ(state.shots[0].x, 155);
    EXPECT_EQ(state.shots[0].y, c.rowAfter);
    EXPECT_TRUE(
        testing::SameVisiblePixels(machine.screen, With(blank, state.shotSprite, 155, c.rowAfter)));
    machine.screen = blank;
  }
}

TEST_F(ShotTest, RetireErasesWhateverTheDrawnFlagSays) {
  for (std::int16_t drawn : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "drawn " << drawn);
    const Screen blank = machine.screen;
    state.shots[1] = {215, 60, 1, drawn};
    XorSpriteClipped(machine.screen, state.shotSprite, 215, 60);

    RetireShot(machine, state, 2);

    EXPECT_EQ(state.shots[1].active, 0);
    EXPECT_EQ(state.shots[1].drawn, 0);
    EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, blank));
  }
}

// Reseeding from these times gives the rolls (for slot 2, then slot 1) named
// beside them; a roll is the whole part of NextRandom() x 3.
struct WobbleCase {
  const char* time;
  double clock;
  int rollSlot2;
  int rollSlot1;
};

TEST_F(ShotTest, WobbleNudgesSlot2ThenSlot1WithoutDrawing) {
  const WobbleCase cases[] = {
      {"10:00:00.10", 36000.1015625, 0, 1},
      {"10:00:00.19", 36000.19140625, 1, 2},
      {"10:00:00.28", 36000.28125, 2, 0},
  };
  // Roll 0: no change; 1: one row down; 2: two columns right.
  const int dx[] = {0, 0, 2};
  const int dy[] = {0, 1, 0};
  for (const WobbleCase& c : cases) {
    SCOPED_TRACE(c.time);
    Machine fresh(host);
    SetGraphicsMode(fresh);
    Reseed(fresh, c.clock);
    state.shots[0] = {120, 70, 1, 1};
    state.shots[1] = {0, 0, 0, 0};  // idle slots are nudged too
    const Screen before = fresh.screen;

    WobbleShots(fresh, state);

    EXPECT_EQ(state.shots[1].x, dx[c.rollSlot2]);
    EXPECT_EQ(state.shots[1].y, dy[c.rollSlot2]);
    EXPECT_EQ(state.shots[0].x, 120 + dx[c.rollSlot1]);
    EXPECT_EQ(state.shots[0].y, 70 + dy[c.rollSlot1]);
    EXPECT_EQ(state.shots[0].active, 1);
    EXPECT_EQ(state.shots[1].active, 0);
    EXPECT_TRUE(testing::SameVisiblePixels(fresh.screen, before));
  }
}

TEST_F(ShotTest, WobbleOfAnIdleSlotWrapsLikeEveryGameNumber) {
  Reseed(machine, 36000.03125);  // 10:00:00.03: both rolls 2
  state.shots[1] = {32767, 0, 0, 0};
  WobbleShots(machine, state);
  EXPECT_EQ(state.shots[1].x, -32767);
}

}  // namespace
}  // namespace quorvane
