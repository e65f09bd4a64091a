// Plays a long game with every cheat on and pseudo-random keys, checking after
// every frame that the shots and bombs keep their bounds and the counters their
// rules, that nothing stops the program, and that memory stays flat.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/frame_loop.h"
#include "machine/program_end.h"
#include "tests/support/in_process_host.h"
#include "tests/support/pattern_sprites.h"

namespace quorvane::bench {
namespace {

struct Memory {
  long residentKiB = 0;
  long peakKiB = 0;
};

Memory ReadMemory() {
  std::ifstream status("/proc/self/status");
  Memory memory;
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") status >> memory.residentKiB;
    if (field == "VmHWM:") status >> memory.peakKiB;
  }
  return memory;
}

// Keys as a player hammering the controls might give them, with capitals,
// digits, Esc and an arrow key among them; never q, which ends the run. Every
// other stretch of polls holds fire, so that the bomb table fills up.
class KeyHammer {
 public:
  std::optional<KeyStroke> Next() {
    if (quitting) return KeyStroke{'q', scan::OfLetter('q')};
    static constexpr KeyStroke kKeys[] = {
        {'a', 0x1E}, {'a', 0x1E}, {'a', 0x1E}, {'z', 0x2C}, {'z', 0x2C},      {'z', 0x2C},
        {'x', 0x2D}, {'x', 0x2D}, {'x', 0x2D}, {'x', 0x2D}, {'x', 0x2D},      {'r', 0x13},
        {'A', 0x1E}, {'X', 0x2D}, {'Q', 0x10}, {'7', 0x08}, {27, scan::kEsc}, {0, scan::kUp}};
    constexpr long kStretch = 5000;
    const bool holdingFire = polls_++ / kStretch % 2 == 1;
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(kKeys)) - 1);
    const int roll = pick(generator_);
    if (roll >= static_cast<int>(std::size(kKeys))) return std::nullopt;  // no key this poll
    if (holdingFire && kKeys[roll].character == 'x') return std::nullopt;
    return kKeys[roll];
  }

  bool quitting = false;

 private:
  std::mt19937 generator_{20121202};
  long polls_ = 0;
};

// Checks every frame against the rules of play; throws on the first breach.
class InvariantCheck : public FrameObserver {
 public:
  InvariantCheck(KeyHammer& keys, long frames) : keys_(keys), frames_(frames) {}

  void FrameEnded(const GameState& state, const CheatFlags&, std::uint32_t) override {
    ++frame_;
    Require(state.playerY >= 4 && state.playerY <= 128 && state.playerY % 2 == 0, "craft row");
    Require(state.playerDrawn == 1, "craft drawn");
    for (const Shot& shot : state.shots) {
      if (shot.active == 1) {
        // Fired at 100 and moved to 105 at once; retired at 215 or more after a
        // move, then perhaps nudged 2 columns right or 1 row down.
        Require(shot.drawn == 1, "shot in flight is drawn");
        Require(shot.x >= 105 && shot.x <= 216, "shot column");
        Require(shot.y >= 13 && shot.y <= 130, "shot row");
      } else {
        Require(shot.active == 0 && shot.drawn == 0, "idle shot");
      }
    }
    int alive = 0;
    for (const Bomb& bomb : state.bombs) {
      if (bomb.alive == 1) {
        ++alive;
        // Drawn at 189 in its first frame, removed in the frame it reaches 5.
        Require(bomb.drawn == 1, "live bomb drawn");
        Require(bomb.x >= 6 && bomb.x <= 189, "bomb column");
        Require(bomb.y >= 4 && bomb.y <= 100, "bomb row");
      } else {
        Require(bomb.alive == 0 && bomb.drawn == 0 && bomb.x == 0 && bomb.y == 0, "free slot");
      }
    }
    Require(state.bombCount == alive, "bomb count");
    if (state.shots[1].active == 1) ++shot2Frames;
    if (state.wobbleOn == 1) ++wobbleFrames;
    if (alive == 10) ++fullTableFrames;
    Require(state.shot2Armed == 0 || state.shot2Armed == 1, "arming flag");
    Require(state.wobbleOn == 0 || state.wobbleOn == 1, "wobble flag");
    Require(state.spawnDelay == 60, "spawn delay");
    Require(state.spawnTimer == 0 || state.spawnTimer == 90, "spawn timer under rapid spawn");
    if (frame_ > 1) {
      // One free point a frame and 10 more for a hit; the lines' colour one on.
      const int scoreRise = static_cast<std::uint16_t>(state.score - lastScore_);
      Require(scoreRise == 1 || scoreRise == 11, "score rise");
      if (scoreRise == 11) ++hits;
      Require(static_cast<std::int16_t>(lastLineColour_ + 1) == state.lineColour, "line colour");
    }
    lastScore_ = state.score;
    lastLineColour_ = state.lineColour;
    if (frame_ == 1000) early = ReadMemory();
    if (frame_ >= frames_) keys_.quitting = true;
  }

  long Frames() const { return frame_; }

  long hits = 0;
  long shot2Frames = 0;
  long wobbleFrames = 0;
  long fullTableFrames = 0;
  Memory early;

 private:
  void Require(bool holds, const char* what) const {
    if (holds) return;
    std::ostringstream message;
    message << "frame " << frame_ << ": " << what << " out of bounds";
    throw std::runtime_error(message.str());
  }

  KeyHammer& keys_;
  long frames_;
  long frame_ = 0;
  std::int16_t lastScore_ = 0;
  std::int16_t lastLineColour_ = 0;
};

int Soak(long frames) {
  KeyHammer keys;
  InProcessHost host([&keys] { return keys.Next(); }, {23, 59, 50, 0});
  Machine machine(host);
  GameState state;
  CapturePatternSprites(machine, state);
  const CheatFlags cheats{true, true, true};
  InvariantCheck check(keys, frames);

  const Memory start = ReadMemory();
  std::printf("start: resident %ld KiB, peak %ld KiB\n", start.residentKiB, start.peakKiB);
  try {
    RunFrameLoop(machine, state, cheats, &check);
  } catch (const ProgramEnd&) {
    std::printf("FAILED: the program stopped in frame %ld\n", check.Frames() + 1);
    return 1;
  } catch (const std::runtime_error& breach) {
    std::printf("FAILED: %s\n", breach.what());
    return 1;
  }
  const Memory end = ReadMemory();
  std::printf("frames: %ld, hits: %ld, final score %d\n", check.Frames(), check.hits, state.score);
  std::printf("frames with shot 2 in flight: %ld, with the wobble on: %ld, with ten bombs: %ld\n",
              check.shot2Frames, check.wobbleFrames, check.fullTableFrames);
  std::printf("end: resident %ld KiB, peak %ld KiB\n", end.residentKiB, end.peakKiB);
  // Nothing is acquired during play: after the first thousand frames the
  // resident size must not grow.
  constexpr long kAllowedGrowthKiB = 1024;
  if (end.residentKiB - check.early.residentKiB > kAllowedGrowthKiB) {
    std::printf("FAILED: resident size grew from %ld KiB to %ld KiB\n", check.early.residentKiB,
                end.residentKiB);
    return 1;
  }
  std::printf("soak passed\n");
  return 0;
}

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1000000;
  return quorvane::bench::Soak(frames);
}
