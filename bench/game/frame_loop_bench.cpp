// Frames per second of the frame loop with ten live bombs, against the floor
// of a frame's drawing: the same sprite rectangles XORed into a 64 KiB buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/bombs.h"
#include "game/frame_loop.h"
#include "tests/support/in_process_host.h"
#include "tests/support/pattern_sprites.h"

namespace quorvane::bench {
namespace {

// Every poll gives q, so each RunFrameLoop call plays exactly one frame.
KeyStroke Quit() {
  return {'q', scan::OfLetter('q')};
}

void FrameLoopWithTenBombs(benchmark::State& run) {
  InProcessHost host([] { return Quit(); }, {12, 0, 0, 0});
  Machine machine(host);
  GameState state;
  CapturePatternSprites(machine, state);
  for (int slot = 1; slot <= 10; ++slot) {
    SpawnBomb(machine, state);
    state.bombs[slot - 1].x = static_cast<std::int16_t>(190 - 17 * (slot - 1));
  }
  const CheatFlags cheats;
  for (auto _ : run) {
    RunFrameLoop(machine, state, cheats);
    // A bomb about to pass is sent back to the right edge, so ten stay live.
    for (int slot = 1; slot <= 10; ++slot) {
      if (state.bombs[slot - 1].x < 10) {
        RemoveBomb(machine, state, slot);
        SpawnBomb(machine, state);
      }
    }
  }
  run.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FrameLoopWithTenBombs);

// One frame's sprite drawing: ten bombs and the craft, each erased and drawn
// again, as plain row loops over a 64 KiB buffer.
struct Rectangle {
  int x, y, width, height;
};

void XorFloorOfAFrame(benchmark::State& run) {
  std::vector<std::uint8_t> screen(65536, 0);
  std::vector<std::uint8_t> source(130 * 100);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<Rectangle> draws;
  for (int bomb = 0; bomb < 10; ++bomb) {
    for (int twice = 0; twice < 2; ++twice) draws.push_back({189 - 17 * bomb, 50, 130, 100});
  }
  for (int twice = 0; twice < 2; ++twice) draws.push_back({30, 100, 100, 60});
  for (auto _ : run) {
    for (const Rectangle& r : draws) {
      for (int row = 0; row < r.height; ++row) {
        std::uint8_t* out = &screen[(r.y + row) * 320 + r.x];
        const std::uint8_t* in = &source[row * r.width];
        for (int column = 0; column < r.width; ++column) out[column] ^= in[column];
      }
    }
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  run.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(XorFloorOfAFrame);

// Prints as usual and keeps each benchmark's time per iteration.
class FrameTimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  quorvane::bench::FrameTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& times = reporter.seconds;
  const auto frame = times.find("FrameLoopWithTenBombs");
  const auto floor = times.find("XorFloorOfAFrame");
  if (frame != times.end() && floor != times.end()) {
    std::printf("frame loop time / XOR floor time: %.2f (target 1.5 or less)\n",
                frame->second / floor->second);
  }
  benchmark::Shutdown();
  return 0;
}
