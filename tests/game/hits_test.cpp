#include "game/hits.h"

#include <gtest/gtest.h>

#include "machine/chance.h"
#include "play_fixture.h"

namespace quorvane {
namespace {

using HitTest = testing::PlayFixture;

// Shot 1's hit point is its column + 20 and its row + 25; a bomb at (100, 50)
// holds it strictly inside columns 101 to 229 and rows 51 to 149.
struct HitPointCase {
  const char* where;
  int hitColumn;
  int hitRow;
  bool hit;
};

TEST_F(HitTest, HitPointMustLieStrictlyInsideTheBombsBox) {
  const HitPointCase cases[] = {
      {"first column", 100, 80, false}, {"second column", 101, 80, true},
      {"last column", 229, 80, true},   {"past the box", 230, 80, false},
      {"first row", 150, 50, false},    {"second row", 150, 51, true},
      {"last row", 150, 149, true},     {"below the box", 150, 150, false},
  };
  for (const HitPointCase& c : cases) {
    SCOPED_TRACE(c.where);
    GameState game;
    game.bombSprite = state.bombSprite;
    game.shotSprite = state.shotSprite;
    game.bangSprite = state.bangSprite;
    machine.screen.memory.fill(0);
    game.shots[0] = {static_cast<std::int16_t>(c.hitColumn - 20),
                     static_cast<std::int16_t>(c.hitRow - 25), 1, 1};
    game.bombs[2] = {100, 50, 1, 1};
    game.bombCount = 1;
    game.score = 40;

    TestHits(machine, game);

    EXPECT_EQ(game.score, c.hit ? 50 : 40);
    EXPECT_EQ(game.bombCount, c.hit ? 0 : 1);
    EXPECT_EQ(game.bombs[2].alive, c.hit ? 0 : 1);
    EXPECT_EQ(game.shots[0].active, c.hit ? 0 : 1);
  }
}

TEST_F(HitTest, NoHitWithoutShot1InFlightOrWithoutALiveBomb) {
  struct Case {
    const char* what;
    Shot shot1;
    Shot shot2;
    Bomb bomb;
  };
  const Case cases[] = {
      {"shot 1 idle over a bomb", {130, 80, 0, 0}, {}, {100, 50, 1, 1}},
      {"only shot 2 over a bomb", {}, {130, 80, 1, 1}, {100, 50, 1, 1}},
      {"a slot that is not alive", {130, 80, 1, 1}, {}, {100, 50, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.shots = {c.shot1, c.shot2};
    state.bombs = {};
    state.bombs[0] = c.bomb;
    state.score = 0;
    const Screen before = machine.screen;

    TestHits(machine, state);

    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.bombs[0].x, 100);
    EXPECT_EQ(state.shots[1].active, c.shot2.active);
    EXPECT_TRUE(host.pauses.empty());
    EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, before));
  }
}

// After reseeding from 10:00:00.50 the explosion's forty rolls place its images
// at these offsets from the bomb's corner: (whole part of NextRandom() x 90) - 20
// for the column, then (whole part of NextRandom() x 60) - 20 for the row.
constexpr int kOffsets[20][2] = {{5, 25},   {-14, 3}, {2, -12}, {8, 21},    {27, -18},
                                 {43, 11},  {6, -8},  {69, 4},  {28, -20},  {0, -13},
                                 {26, -20}, {44, 6},  {17, 33}, {21, -9},   {14, 16},
                                 {45, 8},   {38, 24}, {50, -8}, {-17, -11}, {-14, 32}};

TEST_F(HitTest, AHitExplodesRetiresBothShotsRemovesTheBombAndScores10) {
  const Screen blank = machine.screen;
  state.shots[0] = {140, 80, 1, 1};  // hit point (160, 105)
  state.shots[1] = {200, 20, 1, 1};  // far from any bomb, retired all the same
  state.bombs[4] = {120, 60, 1, 1};
  state.bombs[5] = {110, 70, 1, 1};  // also under the hit point; slot 5 comes first
  state.bombCount = 2;
  state.score = 90;
  for (const Shot& shot : state.shots) {
    XorSpriteClipped(machine.screen, state.shotSprite, shot.x, shot.y);
  }
  XorSpriteClipped(machine.screen, state.bombSprite, 120, 60);
  XorSpriteClipped(machine.screen, state.bombSprite, 110, 70);
  Reseed(machine, 36000.5);

  TestHits(machine, state);

  EXPECT_EQ(state.score, 100);
  EXPECT_EQ(state.shots[0].active, 0);
  EXPECT_EQ(state.shots[1].active, 0);
  EXPECT_EQ(state.shots[1].drawn, 0);
  EXPECT_EQ(state.bombs[4].x, 0);
  EXPECT_EQ(state.bombs[4].alive, 0);
  EXPECT_EQ(state.bombs[5].alive, 1);
  EXPECT_EQ(state.bombCount, 1);
  EXPECT_EQ(host.pauses, std::vector<int>(20, 16667));

  Screen expected = With(blank, state.bombSprite, 110, 70);  // only the other bomb is left
  for (const auto& offset : kOffsets) {
    expected = With(expected, state.bangSprite, 120 + offset[0], 60 + offset[1]);
  }
  EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, expected));
}

TEST_F(HitTest, ExplosionAcrossTheLeftAndTopEdgesIsClippedAndPlayGoesOn) {
  // A bomb at (6, 4), the furthest left and up that one can be hit: images at
  // offsets below -6 or -4 lie partly off the screen.
  const Screen blank = machine.screen;
  state.shots[0] = {100, 20, 1, 1};  // hit point (120, 45)
  state.bombs[0] = {6, 4, 1, 1};
  state.bombCount = 1;
  state.score = 32765;
  XorSpriteClipped(machine.screen, state.shotSprite, 100, 20);
  XorSpriteClipped(machine.screen, state.bombSprite, 6, 4);
  Reseed(machine, 36000.5);

  ASSERT_NO_THROW(TestHits(machine, state));

  EXPECT_EQ(state.score, -32761);  // 32765 + 10 wraps
  EXPECT_EQ(state.bombCount, 0);
  EXPECT_EQ(host.pauses.size(), 20u);
  Screen expected = blank;
  for (const auto& offset : kOffsets) {
    const int left = 6 + offset[0];
    const int top = 4 + offset[1];
    for (int j = 0; j < 40; ++j) {
      for (int i = 0; i < 40; ++i) {
        if (left + i < 0 || top + j < 0) continue;  // off the screen: dropped
        expected.memory[(top + j) * kScreenWidth + left + i] ^= state.bangSprite.At(i, j);
      }
    }
  }
  EXPECT_TRUE(testing::SameVisiblePixels(machine.screen, expected));
}

}  // namespace
}  // namespace quorvane
