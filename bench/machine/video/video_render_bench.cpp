// Renders a one-minute game (minute_of_play.h) to a video with each codec, at
// the default size (960 x 720) on one and on four encoder threads, and as a
// GIF (320 x 200, which takes no threads), and reports frames rendered per
// second, the speed as a multiple of real time and the file's size. Pin it
// to as many cores as the threads it measures: taskset -c 2 for one,
// taskset -c 2-5 for four.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/machine/video/minute_of_play.h"
#include "game/run_program.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"
#include "machine/machine.h"
#include "machine/program_end.h"
#include "machine/video/render_host.h"
#include "machine/video/video_file.h"
#include "machine/video/video_format.h"
#include "machine/video/video_module.h"
#include "machine/video/video_recorder.h"

namespace quorvane::bench {
namespace {

namespace fs = std::filesystem;

void RenderOneMinute(benchmark::State& run, const char* extension, const char* codec) {
  const int threads = static_cast<int>(run.range(0));
  // The encoders linked in, rather than the program's module.
  UseLinkedVideoFiles([]() -> VideoOutput* { return new VideoFile(); });
  const fs::path pictures = QUORVANE_PICTURE_DIR;
  const fs::path folder =
      fs::temp_directory_path() / ("quorvane-video-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / (std::string("minute") + extension)).string();
  const fs::path before = fs::current_path();
  fs::current_path(pictures);
  const std::vector<ScriptCommand> commands = ParseScript(MinuteOfPlay()).commands;
  VideoSettings settings;
  settings.format = *ChooseVideoFormat(path, codec).format;
  settings.size = FrameSize::OfScale(settings.format.DefaultScale());
  settings.threads = threads;
  std::int64_t frames = 0;
  double videoSeconds = 0;
  double renderSeconds = 0;
  for (auto _ : run) {
    VideoRecorder recorder(settings);
    if (!recorder.Open(path)) {
      run.SkipWithError(recorder.Failure().c_str());
      break;
    }
    std::ostringstream diagnostics;
    ScriptPlayer player(commands, ".", diagnostics);
    RenderHost host(player, &recorder, nullptr, diagnostics);
    const auto start = std::chrono::steady_clock::now();
    try {
      Machine machine(host);
      RunProgram(machine);
    } catch (const ProgramEnd&) {
    }
    if (!recorder.Finish()) {
      run.SkipWithError(recorder.Failure().c_str());
      break;
    }
    renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames = recorder.Clock().Frames();
    videoSeconds = VideoClock::Seconds(recorder.Clock().Ticks());
  }
  fs::current_path(before);
  std::error_code ignored;
  const double bytes = static_cast<double>(fs::file_size(path, ignored));
  fs::remove_all(folder, ignored);
  if (renderSeconds <= 0) return;
  run.counters["frames"] = static_cast<double>(frames);
  run.counters["frames/s"] = static_cast<double>(frames) / renderSeconds;
  run.counters["x_real_time"] = videoSeconds / renderSeconds;
  run.counters["s_per_minute"] = renderSeconds * 60 / videoSeconds;
  run.counters["MB_per_minute"] = bytes * 60 / videoSeconds / 1e6;
}

BENCHMARK_CAPTURE(RenderOneMinute, h264_mp4, ".mp4", "")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RenderOneMinute, vp9_webm, ".webm", "")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RenderOneMinute, ffv1_mkv, ".mkv", "ffv1")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RenderOneMinute, gif, ".gif", "")
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RenderOneMinute, x264rgb_mkv, ".mkv", "x264rgb")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvane::bench
BENCHMARK_MAIN();
