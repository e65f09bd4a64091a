#include "game/frame_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_recorder.h"
#include "play_fixture.h"

namespace quorvane {
namespace {

// Frames run with the fake host's fixed time 10:00:00.50: every reseed sets
// the generator's upper 16 bits to D4F1, and the spawn rolls (whole part of
// NextRandom() x 25) of frames 1, 2, 3, ... come out 7, 5, 24, 9, 4, 0, ...
class FrameLoopTest : public testing::PlayFixture {
 protected:
  // Plays until the q that the host is given after the keys already queued.
  void Play(const CheatFlags& cheats = {}) {
    host.Type("q");
    RunFrameLoop(machine, state, cheats, &recorder);
  }

  testing::FrameRecorder recorder{machine};
};

struct CraftCase {
  const char* keys;
  std::int16_t startRow;
  std::vector<std::int16_t> rows;  // after each key's frame
};

TEST_F(FrameLoopTest, OnlyLowerCaseAAndZMoveTheCraftAndItKeepsToItsBand) {
  const CraftCase cases[] = {
      {"aaz", 100, {98, 96, 98}},
      {"AZxXrQ1", 100, {100, 100, 100, 100, 100, 100, 100}},
      {"aa", 6, {4, 4}},  // pressing a on row 4 leaves it there
      {"zz", 126, {128, 128}},
  };
  for (const CraftCase& c : cases) {
    SCOPED_TRACE(c.keys);
    GameState fresh;
    fresh.playerSprite = state.playerSprite;
    fresh.shotSprite = state.shotSprite;
    fresh.bombSprite = state.bombSprite;
    state = fresh;
    state.playerY = c.startRow;
    recorder.frames.clear();
    host.Type(c.keys);

    Play();

    ASSERT_EQ(recorder.frames.size(), c.rows.size() + 1);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(recorder.frames[i].playerY, c.rows[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(recorder.frames.back().playerY, c.rows.back()) << "the q frame";
  }
}

TEST_F(FrameLoopTest, ExtendedKeysDoNothing) {
  host.Press({0, 0x1E});  // Alt+A: code 0 and the scan code of a
  host.Press({0, scan::kUp});
  Play();
  ASSERT_EQ(recorder.frames.size(), 3u);
  EXPECT_EQ(recorder.Frame(1).frameKey, std::string("\0\x1E", 2));
  EXPECT_EQ(recorder.Frame(2).playerY, 100);
}

TEST_F(FrameLoopTest, ShotTwoFiresOnlyAfterShotOneHasFlownFifteenFrames) {
  host.Type("x");  // frame 1: shot 1 fired and drawn at 105
  host.Idle(13);   // frames 2 to 14
  host.Type("x");  // frame 15: shot 1 has flown 15 frames only at the end of it
  host.Type("x");  // frame 16: shot 2 fires
  host.Idle(21);   // frames 17 to 37
  host.Type("x");  // frame 38: shot 1 fires again; shot 2 retires at 215
  Play();

  const testing::FrameRecord& first = recorder.Frame(1);
  EXPECT_EQ(first.shots[0].x, 105);
  EXPECT_EQ(first.shots[0].y, 124);
  EXPECT_EQ(first.shots[1].active, 0) << "one x fires one shot";
  EXPECT_EQ(first.shot1Age, 1);
  EXPECT_EQ(first.frameKey, "") << "firing takes the key";

  EXPECT_EQ(recorder.Frame(14).shot2Armed, 0);
  EXPECT_EQ(recorder.Frame(15).shot2Armed, 1);
  EXPECT_EQ(recorder.Frame(15).shots[1].active, 0);
  EXPECT_EQ(recorder.Frame(15).frameKey, "x");
  EXPECT_EQ(recorder.Frame(16).shots[1].active, 1);
  EXPECT_EQ(recorder.Frame(16).shots[1].x, 105);
  EXPECT_EQ(recorder.Frame(16).shots[1].y, 109);
  EXPECT_EQ(recorder.Frame(16).shots[0].x, 180);

  EXPECT_EQ(recorder.Frame(22).shots[0].x, 210);
  EXPECT_EQ(recorder.Frame(23).shots[0].active, 0) << "retired on reaching 215";
  EXPECT_EQ(recorder.Frame(23).shots[0].drawn, 0);
  EXPECT_EQ(recorder.Frame(23).shot1Age, 0);
  EXPECT_EQ(recorder.Frame(23).shot2Armed, 1) << "arming is never taken back";

  EXPECT_EQ(recorder.Frame(37).shots[1].x, 210);
  const testing::FrameRecord& last = recorder.Frame(38);
  EXPECT_EQ(last.shots[1].active, 0);
  EXPECT_EQ(last.shots[0].active, 1);
  EXPECT_EQ(last.shots[0].x, 105);
}

TEST_F(FrameLoopTest, ShotTwoDoesNotFireInTheFrameShotOneRetires) {
  // Shot 1 is in flight, so the x does not fire it; it moves on to 215 and
  // retires, and with shot 1 idle the x, still unused, fires nothing either.
  state.shot2Armed = 1;
  state.shots[0] = {210, 80, 1, 1};
  XorSpriteClipped(machine.screen, state.shotSprite, 210, 80);
  host.Type("x");
  Play();
  const testing::FrameRecord& frame = recorder.Frame(1);
  EXPECT_EQ(frame.shots[0].active, 0);
  EXPECT_EQ(frame.shots[0].x, 215);
  EXPECT_EQ(frame.shots[1].active, 0);
  EXPECT_EQ(frame.frameKey, "x");
}

TEST_F(FrameLoopTest, RSwitchesTheWobbleAfterTheShotsHaveMoved) {
  host.Type("r");
  host.Idle(1);
  host.Type("r");
  Play();
  EXPECT_EQ(recorder.Frame(1).wobbleOn, 1);
  EXPECT_EQ(recorder.Frame(2).wobbleOn, 1);
  EXPECT_EQ(recorder.Frame(3).wobbleOn, 0);
}

TEST_F(FrameLoopTest, TheWobbleRollsComeBetweenTheFramesTwoReseeds) {
  // Reseed, wobble rolls 0 (slot 2) and 2 (slot 1), reseed again, spawn roll.
  state.wobbleOn = 1;
  state.shots[0] = {150, 80, 1, 1};
  XorSpriteClipped(machine.screen, state.shotSprite, 150, 80);
  Play();
  EXPECT_EQ(recorder.Frame(1).shots[0].x, 157);
  EXPECT_EQ(recorder.Frame(1).shots[0].y, 80);
  EXPECT_EQ(recorder.Frame(1).shots[1].x, 0);
  EXPECT_EQ(recorder.Frame(1).randomState, 16462421u);
}

TEST_F(FrameLoopTest, FreeScoreAddsOneEveryFrameAndWraps) {
  state.score = 32766;
  host.Idle(2);
  CheatFlags cheats;
  cheats.FreeScoreCheat = true;
  Play(cheats);
  EXPECT_EQ(recorder.Frame(1).score, 32767);
  EXPECT_EQ(recorder.Frame(2).score, -32768);
  EXPECT_EQ(recorder.Frame(3).score, -32767);
}

struct LineColourCase {
  const char* what;
  bool colourCycle;
  std::int16_t startColour;
  std::vector<int> drawn;  // palette index of the lines in frames 1, 2, 3
  std::vector<int> after;  // lineColour at the end of each frame
};

TEST_F(FrameLoopTest, BorderLinesTakeTheLineColourAndTheColourCycleMovesIt) {
  const LineColourCase cases[] = {
      {"no cheat", false, 15, {15, 15, 15}, {15, 15, 15}},
      {"cycle from the start", true, 15, {15, 16, 17}, {16, 17, 18}},
      {"cycle through -1", true, -2, {254, 15, 0}, {-1, 0, 1}},
      {"cycle past 32767", true, 32767, {255, 0, 1}, {-32768, -32767, -32766}},
  };
  for (const LineColourCase& c : cases) {
    SCOPED_TRACE(c.what);
    recorder.frames.clear();
    state.lineColour = c.startColour;
    host.Idle(2);
    CheatFlags cheats;
    cheats.ColourCycleCheat = c.colourCycle;
    Play(cheats);
    ASSERT_EQ(recorder.frames.size(), 3u);
    for (int f = 0; f < 3; ++f) {
      const testing::FrameRecord& frame = recorder.frames[f];
      for (std::uint8_t pixel : frame.linePixels) EXPECT_EQ(pixel, c.drawn[f]) << "frame " << f + 1;
      EXPECT_EQ(frame.column0Pixel, 0) << "column 0 is left alone";
      EXPECT_EQ(frame.lineColour, c.after[f]);
    }
  }
}

// Without a spawn, 20 comes up in frames 15, 19, 41, 45 and 104; the first
// frame whose spawn timer has reached the spawn delay spawns, drawing its row
// from the rolls that follow: 86 in frame 15, 21 in frame 19, 49 in frame 104.
TEST_F(FrameLoopTest, ABombSpawnsOnARollOf20OnceTheTimerReachesTheDelay) {
  struct Case {
    const char* what;
    bool rapid;
    std::int16_t spawnDelay;
    int spawnFrame;
    std::int16_t spawnRow;
  };
  const Case cases[] = {
      {"rapid spawn drops the wait", true, 60, 15, 86},
      {"the wait of 60 frames", false, 60, 104, 49},
      {"a timer equal to the delay is enough", false, 15, 15, 86},
      {"one frame short", false, 16, 19, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine fresh(host);
    SetGraphicsMode(fresh);
    GameState game;
    game.playerSprite = state.playerSprite;
    game.bombSprite = state.bombSprite;
    game.spawnDelay = c.spawnDelay;
    testing::FrameRecorder frames(fresh);
    host.Idle(c.spawnFrame);
    host.Type("q");
    CheatFlags cheats;
    cheats.RapidSpawnCheat = c.rapid;

    RunFrameLoop(fresh, game, cheats, &frames);

    EXPECT_EQ(frames.Frame(1).randomState, 4770755u);
    EXPECT_EQ(frames.Frame(1).spawnTimer, c.rapid ? 90 : 1);
    EXPECT_EQ(frames.Frame(c.spawnFrame - 1).bombCount, 0);
    const testing::FrameRecord& spawned = frames.Frame(c.spawnFrame);
    EXPECT_EQ(spawned.bombCount, 1);
    EXPECT_EQ(spawned.spawnTimer, 0);
    EXPECT_EQ(spawned.bombs[0].x, 189) << "drawn at once, one column in";
    EXPECT_EQ(spawned.bombs[0].y, c.spawnRow + 1) << "and one row towards the craft on 100";
    EXPECT_EQ(frames.Frame(c.spawnFrame + 1).bombs[0].x, 188);
  }
}

TEST_F(FrameLoopTest, ABombIsRemovedInTheFrameItReachesColumnFiveBeforeTheHitTest) {
  // Shot 1, fired this frame, is drawn at (105, 80): its hit point (125, 105)
  // lies inside the box of a bomb at (5, 61) or (6, 61).
  struct Case {
    std::int16_t bombColumn;  // before the frame
    bool removed;
    bool hit;
  };
  const Case cases[] = {{6, true, false}, {7, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bomb starting at column " << c.bombColumn);
    Machine fresh(host);
    SetGraphicsMode(fresh);
    GameState game;
    game.playerSprite = state.playerSprite;
    game.bombSprite = state.bombSprite;
    game.shotSprite = state.shotSprite;
    game.bangSprite = state.bangSprite;
    game.bombs[2] = {c.bombColumn, 60, 1, 1};
    game.bombCount = 1;
    XorSpriteClipped(fresh.screen, game.bombSprite, c.bombColumn, 60);
    game.shots[0] = {100, 80, 1, 0};
    testing::FrameRecorder frames(fresh);
    host.pauses.clear();
    host.Type("q");

    RunFrameLoop(fresh, game, CheatFlags{}, &frames);

    const testing::FrameRecord& frame = frames.Frame(1);
    EXPECT_EQ(frame.bombCount, 0);
    EXPECT_EQ(frame.bombs[2].x, 0);
    EXPECT_EQ(frame.score, c.hit ? 10 : 0);
    EXPECT_EQ(frame.shots[0].active, c.hit ? 0 : 1);
    EXPECT_EQ(host.pauses.size(), c.hit ? 20u : 0u);
  }
}

TEST_F(FrameLoopTest, TheQFrameStillRunsWholeAndLeavesTheNextKeyWaiting) {
  state.shots[0] = {150, 80, 1, 1};
  XorSpriteClipped(machine.screen, state.shotSprite, 150, 80);
  host.Type("q");
  host.Type("a");
  RunFrameLoop(machine, state, CheatFlags{}, &recorder);
  ASSERT_EQ(recorder.frames.size(), 1u);
  EXPECT_EQ(recorder.Frame(1).frameKey, "q");
  EXPECT_EQ(recorder.Frame(1).shots[0].x, 155);
  EXPECT_EQ(recorder.Frame(1).playerY, 100);
  EXPECT_EQ(host.PollsLeft(), 1u) << "the a is still to come";
}

}  // namespace
}  // namespace quorvane
