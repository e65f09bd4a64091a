// One whole game through the program without a window: the splash picture,
// all three cheat codes, the set-up, 320 frames of play and the closing
// screen. Positions are checked through the trace, pixels through snapshots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "headless_run.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "marker_sheets.h"
#include "tests/support/fake_host.h"

namespace quorvane {
namespace {

using testing::JsonValue;
using testing::Snapshot;

// The clock starts at 10:00:00.00 and moves on 27 hundredths at every
// reading; the game below is what the rules make of that.
constexpr const char* kClock = "clock 10:00:00.00\nclock-step 27\n";

constexpr int kLastFrame = 320;

// The keys of play, by frame: shot 1 at once, shot 2 as soon as it is armed,
// the wobble, more shots until frame 120, then the craft up three times and
// down once, and the capitals, which do nothing. The last frame's key is q.
std::map<int, std::string> PlayKeys() {
  std::map<int, std::string> keys = {{1, "x"}, {16, "x"}, {17, "r"}};
  for (int frame = 24; frame <= 120; frame += 6) keys[frame] = "x";
  keys.insert({{150, "a"}, {151, "a"}, {152, "a"}, {160, "z"}, {161, "A"}, {162, "Z"}});
  keys[kLastFrame] = "q";
  return keys;
}

// Every frame is one keyboard poll. At frame n's poll a snapshot "pN" is
// taken: it shows frame n - 1 as it ended, under frame n's border lines. After
// the last frame the closing screen waits for its key.
std::string GameScript() {
  const std::map<int, std::string> keys = PlayKeys();
  std::ostringstream script;
  script << kClock << testing::kAllCheatsUpToPlay;
  for (int frame = 1; frame <= kLastFrame; ++frame) {
    script << "snap p" << frame << "\n";
    if (auto key = keys.find(frame); key != keys.end()) script << "key " << key->second << "\n";
    script << "wait 1\n";
  }
  script << "snap closing\nkey space\nwait 1\n";
  return script.str();
}

// Rows 4, 155 and 190 (the border lines) and 160 to 167 (the score line) are
// overwritten every frame; elsewhere a sprite's marker bit shows exactly where
// its images have their top-left corners. No marker lies below row 139.
std::set<std::pair<int, int>> Markers(const Snapshot& snapshot, std::uint8_t marker) {
  std::set<std::pair<int, int>> corners;
  for (int y = 0; y < 155; ++y) {
    if (y == 4) continue;
    for (int x = 0; x < 320; ++x) {
      if (snapshot.At(x, y) & marker) corners.insert({x, y});
    }
  }
  return corners;
}

std::set<std::pair<int, int>> LiveBombs(const JsonValue& frame) {
  std::set<std::pair<int, int>> corners;
  for (const JsonValue& bomb : frame["bombs"].items) {
    if (bomb["alive"].Int() == 1) corners.insert({bomb["x"].Int(), bomb["y"].Int()});
  }
  return corners;
}

// The first differing pixel of a rectangle of snapshot and screen, if any.
::testing::AssertionResult SameRectangle(const Snapshot& snapshot, const Screen& screen, int left,
                                         int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (snapshot.At(x, y) != screen.Pixel(x, y)) {
        return ::testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): snapshot "
               << int{snapshot.At(x, y)} << ", expected " << int{screen.Pixel(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class ScriptedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new testing::HeadlessRun("scripted_game");
    status_ = run_->Play(GameScript(), "--script script.txt --snap-dir . --trace trace.jsonl");
    frames_ = run_->Trace();
  }
  static void TearDownTestSuite() {
    delete run_;
    frames_.clear();
  }

  void SetUp() override {
    ASSERT_EQ(status_, 0) << run_->ReadFile("stderr.txt");
    ASSERT_EQ(frames_.size(), static_cast<std::size_t>(kLastFrame));
  }

  // Frames counted from 1.
  static const JsonValue& Frame(int number) { return frames_.at(number - 1); }
  static const JsonValue& Shot(int frame, int slot) { return Frame(frame)["shots"][slot - 1]; }
  static const JsonValue& Bomb(int frame, int slot) { return Frame(frame)["bombs"][slot - 1]; }
  // The screen as frame n ended, under frame n + 1's border lines.
  static Snapshot After(int frame) { return run_->Snap("p" + std::to_string(frame + 1)); }

  static testing::HeadlessRun* run_;
  static int status_;
  static std::vector<JsonValue> frames_;
};

testing::HeadlessRun* ScriptedGame::run_ = nullptr;
int ScriptedGame::status_ = -1;
std::vector<JsonValue> ScriptedGame::frames_;

TEST_F(ScriptedGame, EveryFrameIsTracedWithAllThreeCheatsOnUntilTheQ) {
  for (int n = 1; n <= kLastFrame; ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    const JsonValue& frame = Frame(n);
    EXPECT_EQ(frame["frame"].Int(), n);
    ASSERT_EQ(frame["cheats"].items.size(), 3u);
    for (const JsonValue& cheat : frame["cheats"].items) EXPECT_EQ(cheat.Int(), 1);
    EXPECT_EQ(frame["spawnDelay"].Int(), 60);
    EXPECT_EQ(frame["frameKey"].text == "q", n == kLastFrame);
  }
}

TEST_F(ScriptedGame, FreeScoreAndColourCycleMoveOnEveryFrame) {
  int hits = 0;
  for (int n = 1; n <= kLastFrame; ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    // The lines were drawn in 15 + n - 1, then the colour moved on.
    EXPECT_EQ(Frame(n)["lineColour"].Int(), 15 + n);
    if (n > 1) {
      const int rise = Frame(n)["score"].Int() - Frame(n - 1)["score"].Int();
      ASSERT_TRUE(rise == 1 || rise == 11) << rise;
      if (rise == 11) ++hits;
    }
    EXPECT_EQ(Frame(n)["score"].Int(), n + 10 * hits);
  }
  EXPECT_EQ(hits, 4);
  EXPECT_EQ(Frame(kLastFrame)["score"].Int(), 360);
}

TEST_F(ScriptedGame, TheFirstFrameDrawsTheCraftAndShotOneUnderTheNextFramesLines) {
  const JsonValue& first = Frame(1);
  EXPECT_EQ(first["playerY"].Int(), 100);
  EXPECT_EQ(first["playerDrawn"].Int(), 1);
  EXPECT_EQ(first["frameKey"].text, "") << "firing takes the key";
  EXPECT_EQ(Shot(1, 1)["x"].Int(), 105);
  EXPECT_EQ(Shot(1, 1)["y"].Int(), 124);
  EXPECT_EQ(Shot(1, 1)["active"].Int(), 1);
  EXPECT_EQ(Shot(1, 2)["active"].Int(), 0);
  EXPECT_EQ(first["shot1Age"].Int(), 1);
  EXPECT_EQ(first["bombCount"].Int(), 0);

  const Snapshot after = After(1);
  using Corners = std::set<std::pair<int, int>>;
  EXPECT_EQ(Markers(after, testing::kCraftMarker), (Corners{{30, 100}}));
  EXPECT_EQ(Markers(after, testing::kShotMarker), (Corners{{105, 124}}));
  EXPECT_TRUE(Markers(after, testing::kBombMarker).empty());
  EXPECT_TRUE(Markers(after, testing::kBangMarker).empty());
  for (int row : {4, 155, 190}) {
    SCOPED_TRACE(::testing::Message() << "row " << row);
    EXPECT_EQ(after.At(0, row), 0) << "column 0 is left alone";
    for (int x = 1; x < 320; ++x) ASSERT_EQ(after.At(x, row), 16) << "column " << x;
  }
}

TEST_F(ScriptedGame, ShotTwoFiresOnceArmedAndTheWobbleStartsAfterR) {
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    EXPECT_EQ(Shot(n, 1)["x"].Int(), 100 + 5 * n);
    EXPECT_EQ(Shot(n, 1)["y"].Int(), 124);
    EXPECT_EQ(Frame(n)["shot1Age"].Int(), n);
    EXPECT_EQ(Frame(n)["shot2Armed"].Int(), n == 15 ? 1 : 0);
    EXPECT_EQ(Shot(n, 2)["active"].Int(), 0);
  }
  EXPECT_EQ(Shot(16, 2)["x"].Int(), 105);
  EXPECT_EQ(Shot(16, 2)["y"].Int(), 109);
  EXPECT_EQ(Shot(16, 2)["active"].Int(), 1);
  EXPECT_EQ(Shot(16, 1)["x"].Int(), 180);

  // r is read in frame 17 after the shots have moved: the first nudges come in 18.
  EXPECT_EQ(Frame(16)["wobbleOn"].Int(), 0);
  EXPECT_EQ(Frame(17)["wobbleOn"].Int(), 1);
  EXPECT_EQ(Shot(17, 1)["x"].Int(), 185);
  EXPECT_EQ(Shot(17, 2)["x"].Int(), 110);
  int nudges = 0;
  for (int n = 18; n <= 20; ++n) {
    for (int slot = 1; slot <= 2; ++slot) {
      SCOPED_TRACE(::testing::Message() << "frame " << n << ", shot " << slot);
      // Five columns of flight, then nothing, two columns right or one row down.
      const int extraX = Shot(n, slot)["x"].Int() - Shot(n - 1, slot)["x"].Int() - 5;
      const int extraY = Shot(n, slot)["y"].Int() - Shot(n - 1, slot)["y"].Int();
      EXPECT_TRUE((extraX == 0 && extraY == 0) || (extraX == 2 && extraY == 0) ||
                  (extraX == 0 && extraY == 1))
          << extraX << ", " << extraY;
      if (extraX != 0 || extraY != 0) ++nudges;
    }
  }
  EXPECT_GT(nudges, 0);
}

TEST_F(ScriptedGame, TheFirstHitExplodesOverTheBombRetiresBothShotsAndScores) {
  // Frame 20: bomb 1 at (183, 51), both shots in flight. Frame 21 moves it to
  // (182, 52), homing on the craft's row 100, and shot 1's centre falls inside.
  ASSERT_EQ(Bomb(20, 1)["alive"].Int(), 1);
  EXPECT_EQ(Bomb(20, 1)["x"].Int(), 183);
  EXPECT_EQ(Bomb(20, 1)["y"].Int(), 51);
  EXPECT_EQ(Shot(20, 1)["active"].Int(), 1);
  EXPECT_EQ(Shot(20, 2)["active"].Int(), 1);

  EXPECT_EQ(Frame(21)["score"].Int() - Frame(20)["score"].Int(), 11);
  EXPECT_EQ(Bomb(21, 1)["alive"].Int(), 0);
  EXPECT_EQ(Bomb(21, 1)["x"].Int(), 0);
  EXPECT_EQ(Bomb(21, 1)["y"].Int(), 0);
  EXPECT_EQ(Frame(21)["bombCount"].Int(), Frame(20)["bombCount"].Int() - 1);
  for (int slot = 1; slot <= 2; ++slot) {
    EXPECT_EQ(Shot(21, slot)["active"].Int(), 0);
    EXPECT_EQ(Shot(21, slot)["drawn"].Int(), 0);
  }
  // A retired shot keeps its position: the hit point it had.
  const int hitColumn = Shot(21, 1)["x"].Int() + 20;
  const int hitRow = Shot(21, 1)["y"].Int() + 25;
  EXPECT_GT(hitColumn, 182);
  EXPECT_LT(hitColumn, 182 + 130);
  EXPECT_GT(hitRow, 52);
  EXPECT_LT(hitRow, 52 + 100);

  // Twenty explosion images, from the bomb's corner - 20 to + 69 across and
  // - 20 to + 39 down; none before.
  EXPECT_TRUE(Markers(After(20), testing::kBangMarker).empty());
  const auto bangs = Markers(After(21), testing::kBangMarker);
  EXPECT_EQ(bangs.size(), 20u);
  for (const auto& [x, y] : bangs) {
    EXPECT_TRUE(x >= 162 && x <= 251 && y >= 32 && y <= 91)
        << "image at (" << x << ", " << y << ")";
  }
  // The bomb and both shots are gone from the screen: only the craft and the
  // other live bombs keep their images.
  const Snapshot after = After(21);
  EXPECT_EQ(Markers(after, testing::kBombMarker), LiveBombs(Frame(21)));
  EXPECT_EQ(Markers(after, testing::kCraftMarker), (std::set<std::pair<int, int>>{{30, 100}}));
}

TEST_F(ScriptedGame, BombsEnterAtTheRightDriftOneColumnAFrameAndPassAtColumnFive) {
  for (int n = 2; n <= kLastFrame; ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    const int timer = Frame(n)["spawnTimer"].Int();
    EXPECT_TRUE(timer == 0 || timer == 90) << "rapid spawn keeps the timer at 90 until a spawn";
    int alive = 0;
    bool spawned = false;
    for (int slot = 1; slot <= 10; ++slot) {
      const JsonValue& before = Bomb(n - 1, slot);
      const JsonValue& now = Bomb(n, slot);
      alive += now["alive"].Int();
      if (before["alive"].Int() == 1 && now["alive"].Int() == 1) {
        EXPECT_EQ(now["x"].Int(), before["x"].Int() - 1) << "slot " << slot;
      } else if (now["alive"].Int() == 1) {
        EXPECT_EQ(now["x"].Int(), 189) << "slot " << slot << " drawn first one column in";
        EXPECT_FALSE(spawned) << "one spawn a frame";
        spawned = true;
        for (int lower = 1; lower < slot; ++lower) {
          EXPECT_EQ(Bomb(n - 1, lower)["alive"].Int(), 1) << "a lower slot was free";
        }
      }
    }
    EXPECT_EQ(Frame(n)["bombCount"].Int(), alive);
    EXPECT_EQ(timer == 0, spawned);
  }
  // Bomb 2 reaches column 5 in frame 300 and is removed; the score rises only
  // by the free point.
  EXPECT_EQ(Bomb(299, 2)["alive"].Int(), 1);
  EXPECT_EQ(Bomb(299, 2)["x"].Int(), 6);
  EXPECT_EQ(Bomb(300, 2)["alive"].Int(), 0);
  EXPECT_EQ(Bomb(300, 2)["x"].Int(), 0);
  EXPECT_EQ(Frame(300)["score"].Int() - Frame(299)["score"].Int(), 1);
  EXPECT_EQ(Markers(After(299), testing::kBombMarker), LiveBombs(Frame(299)));
  EXPECT_EQ(Markers(After(300), testing::kBombMarker), LiveBombs(Frame(300)));
}

TEST_F(ScriptedGame, OnlyLowerCaseAAndZMoveTheCraft) {
  const std::pair<int, int> rows[] = {{149, 100}, {150, 98}, {151, 96}, {152, 94},
                                      {160, 96},  {161, 96}, {162, 96}, {319, 96}};
  for (const auto& [frame, row] : rows) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    EXPECT_EQ(Frame(frame)["playerY"].Int(), row);
    EXPECT_EQ(Markers(After(frame), testing::kCraftMarker),
              (std::set<std::pair<int, int>>{{30, row}}));
  }
}

TEST_F(ScriptedGame, TheQFrameRunsWholeAndTheClosingScreenScrollsItUp) {
  const JsonValue& before = Frame(kLastFrame - 1);
  const JsonValue& last = Frame(kLastFrame);
  EXPECT_EQ(last["score"].Int(), before["score"].Int() + 1);
  ASSERT_GT(before["bombCount"].Int(), 0);
  for (int slot = 1; slot <= 10; ++slot) {
    if (before["bombs"][slot - 1]["alive"].Int() == 0) continue;
    EXPECT_EQ(Bomb(kLastFrame, slot)["x"].Int(), Bomb(kLastFrame - 1, slot)["x"].Int() - 1);
  }

  // The closing lines stand on text rows 11 to 23, row 24 is empty, and row 10
  // shows the last frame's score line, which stood on row 21.
  testing::FakeHost host;
  Machine expected(host);
  SetGraphicsMode(expected);
  LocateCursor(expected, 10, 1);
  PrintText(expected, "Your Score");
  PrintNumber(expected, 360);
  PrintLine(expected, "BAH Humbug");
  LocateCursor(expected, 23, 1);
  PrintLine(expected, "Enjoy the Quorvane");
  const Snapshot closing = run_->Snap("closing");
  EXPECT_TRUE(SameRectangle(closing, expected.screen, 0, 72, 19 * 8, 8)) << "text row 10";
  // "BAH Humbug" was printed over the last frame: the rest of its row is play.
  EXPECT_TRUE(SameRectangle(closing, expected.screen, 0, 80, 10 * 8, 8)) << "text row 11";
  EXPECT_TRUE(SameRectangle(closing, expected.screen, 0, 176, 320, 16)) << "text rows 23, 24";
}

}  // namespace
}  // namespace quorvane
