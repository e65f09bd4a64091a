// What the golden files of the marker game (cases/marker_game.*) must show
// beyond themselves: the rules of play in its trace, frame after frame, and
// the marker bits of its snapshots at the positions the trace gives. A golden
// file written anew from a faulty program fails here even where it agrees
// with the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_case.h"
#include "picture_sets.h"
#include "suite_settings.h"
#include "tests/support/png_picture.h"
#include "tests/support/text_cells_check.h"
#include "tests/support/text_files.h"
#include "tests/support/trace_reader.h"

namespace quorvane::testing {
namespace {

constexpr const char* kCase = "marker_game";
constexpr int kShots = 2;
constexpr int kBombs = 10;
// The marker sheets' sprites: a shot's hit point is the middle of its 40 x 50
// image; a bomb is 130 x 100.
constexpr int kShotMiddleX = 20, kShotMiddleY = 25;
constexpr int kBombWidth = 130, kBombHeight = 100;
// Shots are kept between these rows: one that reaches either is moved back
// three rows, past what a nudge does.
constexpr int kShotsTop = 10, kShotsBottom = 130;
// Border lines on rows 4, 155 and 190 and the score line's rows 160 to 167
// are drawn over every frame; markers are looked for above row 155 but for row 4.
constexpr int kBorderRows[] = {4, 155, 190};
constexpr int kMarkerRowsEnd = 155;

using Corners = std::multiset<std::pair<int, int>>;

// The corners at which an odd number of images stand, where they can show.
std::set<std::pair<int, int>> Visible(const Corners& corners) {
  std::set<std::pair<int, int>> visible;
  for (const auto& corner : corners) {
    if (corner.second < 0 || corner.second >= kMarkerRowsEnd || corner.second == 4) continue;
    if (corners.count(corner) % 2 == 1) visible.insert(corner);
  }
  return visible;
}

std::set<std::pair<int, int>> Markers(const PngPicture& snapshot, std::uint8_t marker) {
  std::set<std::pair<int, int>> corners;
  for (int y = 0; y < kMarkerRowsEnd; ++y) {
    if (y == 4) continue;
    for (int x = 0; x < snapshot.width; ++x) {
      if (snapshot.At(x, y) & marker) corners.insert({x, y});
    }
  }
  return corners;
}

std::string Slot(const char* kind, int slot) {
  return std::string(kind) + "[" + std::to_string(slot) + "]";
}

class MarkerGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const SuiteSettings settings = TheSuiteSettings();
    if (settings.update) return;
    trace_ = new Trace(ReadTrace(FileGolden(settings.goldens, kCase, "trace.jsonl")));
    // The key of each frame: the script's key line after its "snap pN".
    std::istringstream script(ReadWholeFile(settings.cases / (std::string(kCase) + ".script")));
    int frame = 0;
    for (std::string line; std::getline(script, line);) {
      if (line.rfind("snap ", 0) == 0) {
        snapNames_.push_back(line.substr(5));
        frame = line.rfind("snap p", 0) == 0 ? std::stoi(line.substr(6)) : 0;
      }
      if (frame > 0 && line.rfind("key ", 0) == 0) keys_[frame] = line.substr(4);
    }
    for (const std::string& name : snapNames_) {
      snapshots_[name] = ReadPng(FileGolden(settings.goldens, kCase, "snaps/" + name + ".png"));
    }
  }
  static void TearDownTestSuite() {
    delete trace_;
    trace_ = nullptr;
    snapshots_.clear();
    keys_.clear();
    snapNames_.clear();
  }
  void SetUp() override {
    if (TheSuiteSettings().update) GTEST_SKIP() << "the golden files are being written";
    ASSERT_EQ(trace_->error, "");
    ASSERT_GT(Frames(), 1);
  }

  static int Frames() { return static_cast<int>(trace_->frames.size()); }
  // Frames counted from 1.
  static const TraceFrame& Frame(int n) { return trace_->frames.at(n - 1); }
  static long Value(int n, const std::string& path) { return Frame(n).Int(path); }
  static std::string Key(int n) { return keys_.count(n) != 0 ? keys_.at(n) : ""; }
  // The screen as frame n ended, under frame n + 1's border lines.
  static const PngPicture& After(int n) {
    const auto& snapshot = snapshots_.at("p" + std::to_string(n + 1));
    if (!snapshot) throw std::runtime_error("no snapshot p" + std::to_string(n + 1));
    return *snapshot;
  }
  static bool Hit(int n) { return n > 1 && Value(n, "score") - Value(n - 1, "score") == 11; }

  static Trace* trace_;
  static std::map<int, std::string> keys_;
  static std::vector<std::string> snapNames_;
  static std::map<std::string, std::optional<PngPicture>> snapshots_;
};

Trace* MarkerGame::trace_ = nullptr;
std::map<int, std::string> MarkerGame::keys_;
std::vector<std::string> MarkerGame::snapNames_;
std::map<std::string, std::optional<PngPicture>> MarkerGame::snapshots_;

TEST_F(MarkerGame, EveryPollOfPlayIsOneTracedFrameWithAllThreeCheatsOn) {
  int polls = 0;
  for (const std::string& name : snapNames_) polls += name.rfind('p', 0) == 0 ? 1 : 0;
  EXPECT_EQ(Frames(), polls);
  for (int n = 1; n <= Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    EXPECT_EQ(Value(n, "frame"), n);
    for (int cheat = 0; cheat < 3; ++cheat) EXPECT_EQ(Value(n, Slot("cheats", cheat)), 1);
    EXPECT_EQ(Value(n, "spawnDelay"), Value(1, "spawnDelay"));
    EXPECT_EQ(Frame(n).Text("frameKey") == "q", n == Frames());
  }
  EXPECT_EQ(Key(Frames()), "q");
}

TEST_F(MarkerGame, TheFreeScoreAndTheColourCycleMoveOnEveryFrame) {
  int hits = 0;
  for (int n = 2; n <= Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    EXPECT_EQ(Value(n, "lineColour"), Value(n - 1, "lineColour") + 1);
    const long rise = Value(n, "score") - Value(n - 1, "score");
    EXPECT_TRUE(rise == 1 || rise == 11) << rise;
    hits += Hit(n) ? 1 : 0;
  }
  EXPECT_EQ(Value(1, "score"), 1);
  EXPECT_GT(hits, 1) << "the game should hit more than once";
}

TEST_F(MarkerGame, EachSnapshotShowsTheBorderLinesInTheColourOfItsFrame) {
  for (int n = 1; n < Frames(); ++n) {
    const PngPicture& after = After(n);
    const auto colour = static_cast<std::uint8_t>(Value(n, "lineColour"));
    for (int row : kBorderRows) {
      SCOPED_TRACE(::testing::Message() << "frame " << n << ", row " << row);
      ASSERT_EQ(after.At(0, row), 0) << "column 0 is left alone";
      for (int x = 1; x < after.width; ++x) ASSERT_EQ(after.At(x, row), colour) << "column " << x;
    }
  }
}

// The wobble nudges shots after they are drawn, so from then on their old
// images stay behind; explosions stay on the screen too. So the shots are
// checked up to the wobble, and the explosions where they come.
TEST_F(MarkerGame, EachSnapshotShowsTheCraftBombsAndShotsWhereTheTraceHasThem) {
  // The craft keeps its column: the one it shows in at first.
  const auto firstCraft = Markers(After(1), kCraftMarker);
  ASSERT_EQ(firstCraft.size(), 1u);
  const int craftColumn = firstCraft.begin()->first;
  int shotFrames = 0;
  for (int n = 1; n < Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    const PngPicture& after = After(n);
    Corners craft, bombs, shots;
    if (Value(n, "playerDrawn") == 1) craft.insert({craftColumn, Value(n, "playerY")});
    for (int slot = 0; slot < kBombs; ++slot) {
      const std::string bomb = Slot("bombs", slot);
      if (Value(n, bomb + ".drawn") == 1)
        bombs.insert({Value(n, bomb + ".x"), Value(n, bomb + ".y")});
    }
    for (int slot = 0; slot < kShots; ++slot) {
      const std::string shot = Slot("shots", slot);
      if (Value(n, shot + ".drawn") == 1)
        shots.insert({Value(n, shot + ".x"), Value(n, shot + ".y")});
    }
    EXPECT_EQ(Markers(after, kCraftMarker), Visible(craft));
    EXPECT_EQ(Markers(after, kBombMarker), Visible(bombs));
    if (Value(n, "wobbleOn") == 0) {
      EXPECT_EQ(Markers(after, kShotMarker), Visible(shots));
      shotFrames += shots.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(shotFrames, 1);
}

TEST_F(MarkerGame, AHitExplodesOverTheBombRetiresBothShotsAndScores) {
  int hits = 0;
  for (int n = 2; n < Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    const auto bangs = Markers(After(n), kBangMarker);
    const auto before = Markers(After(n - 1), kBangMarker);
    if (!Hit(n)) {
      EXPECT_EQ(bangs, before) << "explosions only come with a hit";
      continue;
    }
    ++hits;
    // One bomb is gone, from where it stood a frame before.
    std::vector<int> gone;
    for (int slot = 0; slot < kBombs; ++slot) {
      const std::string bomb = Slot("bombs", slot);
      if (Value(n - 1, bomb + ".alive") == 1 && Value(n, bomb + ".alive") == 0)
        gone.push_back(slot);
    }
    ASSERT_EQ(gone.size(), 1u);
    const std::string bomb = Slot("bombs", gone[0]);
    EXPECT_EQ(Value(n, bomb + ".x"), 0);
    EXPECT_EQ(Value(n, bomb + ".y"), 0);
    EXPECT_EQ(Value(n, "bombCount"), Value(n - 1, "bombCount") - 1);
    // In this frame it moved a column to the left and a row, at most, toward the craft.
    const long left = Value(n - 1, bomb + ".x") - 1;
    const long top = Value(n - 1, bomb + ".y");
    // Both shots are retired, the one that hit with its hit point inside the bomb.
    bool inside = false;
    for (int slot = 0; slot < kShots; ++slot) {
      const std::string shot = Slot("shots", slot);
      EXPECT_EQ(Value(n, shot + ".active"), 0);
      EXPECT_EQ(Value(n, shot + ".drawn"), 0);
      const long x = Value(n, shot + ".x") + kShotMiddleX;
      const long y = Value(n, shot + ".y") + kShotMiddleY;
      inside =
          inside || (x > left && x < left + kBombWidth && y > top - 1 && y < top + 1 + kBombHeight);
    }
    EXPECT_TRUE(inside) << "no shot's hit point lies inside the bomb";
    // Twenty explosion images, from the bomb's corner - 20 to + 69 across and
    // - 20 to + 39 down: each turns over the marker bit where it has its corner.
    std::set<std::pair<int, int>> fresh;
    for (const auto& corner : bangs) {
      if (before.count(corner) == 0) fresh.insert(corner);
    }
    for (const auto& corner : before) {
      if (bangs.count(corner) == 0) fresh.insert(corner);
    }
    EXPECT_EQ(fresh.size(), 20u);
    for (const auto& [x, y] : fresh) {
      EXPECT_TRUE(x >= left - 20 && x <= left + 69 && y >= top - 1 - 20 && y <= top + 1 + 39)
          << "image at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(hits, 1);
}

TEST_F(MarkerGame, BombsEnterAtTheRightDriftOneColumnAFrameAndPassAtTheLeft) {
  std::set<long> entries, passes;
  for (int n = 2; n <= Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    int alive = 0;
    bool spawned = false;
    for (int slot = 0; slot < kBombs; ++slot) {
      const std::string bomb = Slot("bombs", slot);
      const bool was = Value(n - 1, bomb + ".alive") == 1;
      const bool is = Value(n, bomb + ".alive") == 1;
      alive += is ? 1 : 0;
      if (was && is) {
        EXPECT_EQ(Value(n, bomb + ".x"), Value(n - 1, bomb + ".x") - 1) << bomb;
        EXPECT_LE(std::abs(Value(n, bomb + ".y") - Value(n - 1, bomb + ".y")), 1) << bomb;
      } else if (is) {
        entries.insert(Value(n, bomb + ".x"));
        EXPECT_FALSE(spawned) << "one spawn a frame";
        spawned = true;
        for (int lower = 0; lower < slot; ++lower) {
          EXPECT_EQ(Value(n - 1, Slot("bombs", lower) + ".alive"), 1) << "a lower slot was free";
        }
      } else if (was && !Hit(n)) {
        passes.insert(Value(n - 1, bomb + ".x"));
        EXPECT_EQ(Value(n, bomb + ".x"), 0) << bomb;
      }
    }
    EXPECT_EQ(Value(n, "bombCount"), alive);
    // The rapid-spawn cheat holds the timer at one value until the spawn.
    const long timer = Value(n, "spawnTimer");
    EXPECT_EQ(timer == 0, spawned) << timer;
    if (timer != 0) {
      EXPECT_EQ(timer, Value(1, "spawnTimer"));
    }
  }
  EXPECT_EQ(entries.size(), 1u) << "every bomb enters at the same column";
  EXPECT_EQ(passes.size(), 1u) << "every bomb that is not hit passes at the same column";
  EXPECT_LT(*passes.begin(), *entries.begin());
}

TEST_F(MarkerGame, OnlyLowerCaseAAndZMoveTheCraft) {
  int moves = 0;
  for (int n = 2; n <= Frames(); ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n << ", key " << Key(n));
    const long step = Value(n, "playerY") - Value(n - 1, "playerY");
    EXPECT_EQ(step, Key(n) == "a" ? -2 : Key(n) == "z" ? 2 : 0);
    moves += step != 0 ? 1 : 0;
  }
  EXPECT_GT(moves, 1);
}

TEST_F(MarkerGame, ShotsFireOnXFlyFiveColumnsAFrameAndTheWobbleNudgesThemAfterR) {
  int fired[kShots] = {};
  int nudges = 0;
  for (int n = 1; n <= Frames(); ++n) {
    // r is read after the shots have moved: the first nudges come a frame later.
    const bool wobbleWas = n > 1 && Value(n - 1, "wobbleOn") == 1;
    EXPECT_EQ(Value(n, "wobbleOn"), wobbleWas || Key(n) == "r" ? 1 : 0) << "frame " << n;
    for (int slot = 0; slot < kShots; ++slot) {
      SCOPED_TRACE(::testing::Message() << "frame " << n << ", shot " << slot);
      const std::string shot = Slot("shots", slot);
      const bool was = n > 1 && Value(n - 1, shot + ".active") == 1;
      if (Value(n, shot + ".active") == 0) continue;
      if (!was) {
        ++fired[slot];
        EXPECT_EQ(Key(n), "x");
        EXPECT_EQ(Frame(n).Text("frameKey"), "") << "firing takes the key";
        if (slot == 1) {
          ASSERT_GT(n, 1);
          EXPECT_EQ(Value(n - 1, "shot2Armed"), 1) << "shot 2 fires only once armed";
        }
        continue;
      }
      const long extraX = Value(n, shot + ".x") - Value(n - 1, shot + ".x") - 5;
      const long extraY = Value(n, shot + ".y") - Value(n - 1, shot + ".y");
      const long row = Value(n - 1, shot + ".y");
      if (!wobbleWas) {
        EXPECT_EQ(extraX, 0);
        EXPECT_EQ(extraY, 0);
      } else if (row > kShotsTop && row + 1 < kShotsBottom) {
        // Five columns of flight, then nothing, two columns right or one row down.
        EXPECT_TRUE((extraX == 0 && extraY == 0) || (extraX == 2 && extraY == 0) ||
                    (extraX == 0 && extraY == 1))
            << extraX << ", " << extraY;
        nudges += extraX != 0 || extraY != 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(fired[0], 1);
  EXPECT_GT(fired[1], 1);
  EXPECT_GT(nudges, 0);
}

TEST_F(MarkerGame, TheClosingScreenShowsTheLastFramesScoreLineScrolledUp) {
  const auto& closing = snapshots_.at("closing");
  ASSERT_TRUE(closing.has_value());
  // The score line stood on text row 21, in the print zone after its label.
  const std::string score = " " + std::to_string(Value(Frames(), "score")) + " ";
  EXPECT_TRUE(CellsShow(closing->pixels.data(), 10, 1, "Your Score"));
  EXPECT_TRUE(CellsShow(closing->pixels.data(), 10, 15, score));
}

}  // namespace
}  // namespace quorvane::testing
