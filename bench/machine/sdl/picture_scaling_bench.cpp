// The cost of one frame of the window's picture, sharp against nearest, at
// window sizes from the default to 4K: the 4:3 picture placed as the window
// places it (with black bars beside it in a wide window) and scaled on the
// processor into a buffer of the window's size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "machine/host_support/sharp_scaler.h"
#include "machine/sdl/picture.h"
#include "machine/sdl/picture_placement.h"
#include "machine/sdl/picture_scaler.h"

namespace quorvane {
namespace {

struct Frame {
  explicit Frame(PixelSize window)
      : size(window),
        pixels(static_cast<std::size_t>(window.width) * window.height),
        place(PlacePicture(window, Placement{})) {
    std::mt19937 random(7);
    for (std::uint8_t& pixel : picture.pixels) pixel = static_cast<std::uint8_t>(random());
    for (std::uint32_t& colour : colours) colour = 0xFF000000u | (random() & 0xFFFFFFu);
  }
  PixelBuffer Buffer() {
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), size.width * 4, size};
  }
  PixelSize size;
  std::vector<std::uint32_t> pixels;
  PixelRect place;
  Picture picture;
  std::array<std::uint32_t, 256> colours{};
};

void Sharp(benchmark::State& run) {
  Frame frame({static_cast<int>(run.range(0)), static_cast<int>(run.range(1))});
  SharpScaler scaler;
  for (auto _ : run) {
    scaler.Scale(frame.picture.pixels.data(), frame.colours, 0xFF000000u, frame.place,
                 frame.Buffer());
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(run.iterations());
}

void Nearest(benchmark::State& run) {
  Frame frame({static_cast<int>(run.range(0)), static_cast<int>(run.range(1))});
  for (auto _ : run) {
    ScalePicture(frame.picture, frame.colours, 0xFF000000u, frame.place, frame.Buffer());
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(run.iterations());
}

void WindowSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"width", "height"});
  bench->Args({960, 720})->Args({1280, 960})->Args({1920, 1080})->Args({3840, 2160});
  bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Sharp)->Apply(WindowSizes);
BENCHMARK(Nearest)->Apply(WindowSizes);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
