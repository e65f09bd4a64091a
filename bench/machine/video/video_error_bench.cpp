// The picture of each lossy codec against the lossless frames: renders 20 s
// of the minute of play (minute_of_play.h) at 960 x 720, decodes the video
// and prints the mean error per colour component (in levels of 255) over the
// whole clip and in its worst frame, with the file's size per minute.
// Encoder settings are chosen by these figures and the render's speed
// (video_bench).
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "machine/video/video_format.h"
#include "machine/video/video_recorder.h"
#include "tests/machine/video/decoded_video.h"
#include "tests/machine/video/linked_video_files.h"
#include "tests/machine/video/shown_run.h"

namespace quorvane::bench {
namespace {

namespace fs = std::filesystem;

// Plays one script twice: ShowRun() yields the frames as they should look, then the recorder
// encodes a second run to a file. The file is decoded and compared with the first run frame by
// frame, matched by index, so both runs must use the same script. Returns 0, or 1 after a failure
// has been printed.
int Measure(const char* extension) {
  testing::UseLinkedVideoFiles();
  // At 4000 polls a minute, 1300 polls are about 19.5 s of play.
  const std::string script = MinuteOfPlay(1300);
  // The process number in the folder's name keeps measurements running at the same time apart.
  const fs::path folder =
      fs::temp_directory_path() / ("quorvane-video-error-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / (std::string("clip") + extension)).string();
  const testing::ShownRun shown = testing::ShowRun(script, QUORVANE_PICTURE_DIR);
  const std::vector<const VideoPicture*> expected = shown.Frames();

  VideoSettings settings;
  settings.format = *ChooseVideoFormat(path, "").format;
  settings.threads = 1;
  VideoRecorder recorder(settings);
  if (!recorder.Open(path)) {
    std::fprintf(stderr, "%s\n", recorder.Failure().c_str());
    return 1;
  }
  const fs::path before = fs::current_path();
  fs::current_path(QUORVANE_PICTURE_DIR);
  std::ostringstream diagnostics;
  ScriptPlayer player(ParseScript(script).commands, ".", diagnostics);
  RenderHost host(player, &recorder, nullptr, diagnostics);
  // The program may end by throwing ProgramEnd. Catching it here lets control go on to restore the
  // working directory and finish the file.
  try {
    Machine machine(host);
    RunProgram(machine);
  } catch (const ProgramEnd&) {
  }
  fs::current_path(before);
  // The recording has to be finished before its length is taken and the file is decoded and
  // measured below.
  if (!recorder.Finish()) {
    std::fprintf(stderr, "%s\n", recorder.Failure().c_str());
    return 1;
  }
  const double seconds = VideoClock::Seconds(recorder.Clock().Ticks());

  FramePainter painter(settings.size);
  std::vector<std::uint32_t> lossless(
      static_cast<std::size_t>(settings.size.width * settings.size.height));
  double total = 0;
  double worst = 0;
  int frames = 0;
  const testing::DecodedVideo video =
      testing::DecodeVideo(path, [&](int frame, const std::vector<std::uint32_t>& pixels) {
        // Decoded frames beyond the expected ones have nothing to be compared with, and would
        // index past the end of the list. They count in neither the mean nor the worst error.
        if (frame >= static_cast<int>(expected.size())) return;
        painter.Paint(*expected[static_cast<std::size_t>(frame)], lossless.data());
        const double error = testing::MeanError(pixels, lossless);
        total += error;
        worst = std::max(worst, error);
        ++frames;
      });
  std::error_code ignored;
  // The size must be read before the folder is removed.
  const double bytes = static_cast<double>(fs::file_size(path, ignored));
  fs::remove_all(folder, ignored);
  // A clip without one compared frame is a failure as well, which also keeps the mean below from
  // dividing by zero.
  if (!video.failure.empty() || frames == 0) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), video.failure.c_str());
    return 1;
  }
  // The size is scaled from the clip's own length: 3,000,000 bytes over 20 s print as 9.00 MB per
  // minute.
  std::printf("%-5s %5d frames  mean error %.3f  worst frame %.3f  %.2f MB per minute\n", extension,
              frames, total / frames, worst, bytes * 60 / seconds / 1e6);
  return 0;
}

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
  int status = 0;
  // Combining with | rather than || measures every format even after one has failed, and the exit
  // status is still 1 if any did.
  for (int i = 1; i < argc; ++i) status |= quorvane::bench::Measure(argv[i]);
  if (argc < 2) status = quorvane::bench::Measure(".mp4") | quorvane::bench::Measure(".webm");
  return status;
}
