// Recorded runs rendered to videos by the program (--replay RUN --video OUT),
// decoded again with FFmpeg's libraries and held against the same run played
// in the process on the headless host: every frame, its time, and the sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/video/frame_painter.h"
#include "tests/machine/video/decoded_video.h"
#include "tests/machine/video/shown_run.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1000.0 / 70086;

// The splash; Up at the dialogue's prompt, at which the line editor beeps;
// the dialogue answered n; the set-up; 100 frames of play that fire at every
// eighth and hit a bomb (an explosion of 20 pauses), with 20 keys arriving at
// once at frame 40, of which the type-ahead drops 5, each with a beep; q,
// and the closing screen's key.
std::string RunScript() {
  std::string script =
      "clock 12:00:00.00\nclock-step 7\nkey space\nwait\nkey up\nwait\ntype n\nkey enter\n"
      "wait 2\nkey space\nwait\nkey space\nwait\n";
  for (int frame = 0; frame < 100; ++frame) {
    if (frame == 40) {
      script += "key b b b b b b b b b b b b b b b b b b b b\n";
    } else if (frame % 8 == 0) {
      script += "key x\n";
    }
    script += "wait\n";
  }
  return script + "key q\nwait\nkey space\nwait\n";
}

ProgramResult Quorvane(std::vector<std::string> arguments, long long fileSizeLimit = 0,
                       std::chrono::milliseconds signalAfter = std::chrono::milliseconds(0)) {
  ProgramCall call;
  call.program = QUORVANE_PROGRAM;
  call.arguments = std::move(arguments);
  call.folder = QUORVANE_PICTURE_DIR;  // where the game finds its pictures
  call.fileSizeLimit = fileSizeLimit;
  call.signalAfter = signalAfter;
  call.signalToSend = SIGINT;
  return RunProgram(call);
}

std::string Described(const ProgramResult& result) {
  return "status " + std::to_string(result.exitStatus) + ", standard error:\n" +
         result.standardError;
}

// The mean difference per colour component, in levels of 255.
double MeanError(const std::vector<std::uint32_t>& actual,
                 const std::vector<std::uint32_t>& expected) {
  double sum = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      sum += std::abs(static_cast<int>(actual[i] >> shift & 0xFF) -
                      static_cast<int>(expected[i] >> shift & 0xFF));
    }
  }
  return sum / (3.0 * static_cast<double>(actual.size()));
}

// The run's script and its recording, made once; each test renders one of
// them. The recording holds the keys that reached the type-ahead, not those
// it dropped, so that its run shows the same pictures but lacks the beeps of
// the dropped keys: the tests of the sound render the script itself.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder("video-render");
    WriteWholeFile(folder_->Path() / "run.script", RunScript());
    const ProgramResult recorded = Quorvane({"--headless", "--script", folder_->File("run.script"),
                                             "--record", folder_->File("recording.script")});
    ASSERT_EQ(recorded.exitStatus, 0) << Described(recorded);
    shown_ = new ShownRun(ShowRun(RunScript(), QUORVANE_PICTURE_DIR));
  }
  static void TearDownTestSuite() {
    delete shown_;
    delete folder_;
  }

  static std::string Recording() { return folder_->File("recording.script"); }
  static std::string Script() { return folder_->File("run.script"); }
  static const ShownRun& Shown() { return *shown_; }

  // Renders the recording (or the script) to `name` in a folder of the
  // test's own.
  std::string Render(const std::string& name, std::vector<std::string> more = {},
                     bool recording = true) {
    const std::string path = output_.File(name);
    std::vector<std::string> arguments = {recording ? "--replay" : "--script",
                                          recording ? Recording() : Script(), "--video", path};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const ProgramResult result = Quorvane(arguments);
    EXPECT_EQ(result.exitStatus, 0) << Described(result);
    // One line says what was written.
    EXPECT_NE(result.standardError.find("quorvane: wrote " + path + ": [####################] "),
              std::string::npos)
        << result.standardError;
    return path;
  }

  TempFolder output_;

 private:
  static TempFolder* folder_;
  static ShownRun* shown_;
};

TempFolder* RenderTest::folder_ = nullptr;
ShownRun* RenderTest::shown_ = nullptr;

TEST_F(RenderTest, TheRunHasPausesAndBeeps) {
  // Else the tests below would show less than they claim.
  const auto pauses = std::count_if(Shown().stretches.begin(), Shown().stretches.end(),
                                    [](const ShownRun::Stretch& s) { return !s.poll; });
  EXPECT_EQ(pauses, 20);
  EXPECT_EQ(Shown().beeps.size(), 6u);
  EXPECT_GT(Shown().Frames().size(), Shown().stretches.size());
}

// Every frame of a lossless video is the picture of the poll or pause in
// effect at its time, pixel for pixel, and the frames come at the display's
// rate, one frame period apart.
TEST_F(RenderTest, LosslessFramesShowEveryPollAndPauseAtItsTime) {
  const std::vector<const VideoPicture*> expected = Shown().Frames();
  for (const char* codec : {"ffv1", "x264rgb"}) {
    SCOPED_TRACE(codec);
    const std::string path = Render(std::string("lossless-") + codec + ".mkv",
                                    {"--video-codec", codec, "--video-scale", "1"});
    int differing = 0;
    const DecodedVideo video =
        DecodeVideo(path, [&](int frame, const std::vector<std::uint32_t>& pixels) {
          if (frame >= static_cast<int>(expected.size())) return;
          if (pixels != AreaWeightedFrame(*expected[static_cast<std::size_t>(frame)],
                                          FrameSize::OfScale(1)) &&
              ++differing <= 3) {
            ADD_FAILURE() << "frame " << frame << " differs";
          }
        });
    ASSERT_EQ(video.failure, "");
    EXPECT_EQ(video.container, "matroska,webm");
    EXPECT_EQ(video.videoCodec, codec == std::string("ffv1") ? "ffv1" : "h264");
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(differing, 0);
    ASSERT_EQ(video.frameTimes.size(), expected.size());
    // The container keeps milliseconds.
    for (std::size_t k = 0; k < video.frameTimes.size(); ++k) {
      ASSERT_NEAR(video.frameTimes[k], static_cast<double>(k) * kFrameSeconds, 0.0005 + 1e-9) << k;
    }
    EXPECT_NEAR(static_cast<double>(video.frameRateNumerator) / video.frameRateDenominator, 70.086,
                1e-4);
  }
}

// A lossy video has every frame at its time, and its colours stay close to
// those of the lossless frames: a mean error of a few levels per component.
TEST_F(RenderTest, LossyVideosHoldEveryFrameCloseToTheLosslessOne) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* codec;
    int width;
    double meanBound;   // over the whole video, in levels of 255 per component
    double frameBound;  // of any one frame
  };
  const Case cases[] = {
      {"default.mp4", {}, "h264", 960, 2.0, 4.0},
      {"small.webm", {"--video-scale", "1"}, "vp9", 320, 3.0, 6.0},
  };
  const std::vector<const VideoPicture*> expected = Shown().Frames();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameSize size{c.width, c.width * 3 / 4};
    // The lossless frames, painted as the lossless videos above are (and as
    // the painter's own test holds against the area-weighted reference).
    FramePainter painter(size);
    std::vector<std::uint32_t> lossless(static_cast<std::size_t>(size.width * size.height));
    double total = 0;
    double worst = 0;
    const DecodedVideo video = DecodeVideo(
        Render(c.name, c.options), [&](int frame, const std::vector<std::uint32_t>& pixels) {
          if (frame >= static_cast<int>(expected.size())) return;
          painter.Paint(*expected[static_cast<std::size_t>(frame)], lossless.data());
          const double error = MeanError(pixels, lossless);
          total += error;
          worst = std::max(worst, error);
        });
    ASSERT_EQ(video.failure, "");
    EXPECT_EQ(video.videoCodec, c.codec);
    EXPECT_EQ(video.pixelFormat, "yuv420p");
    EXPECT_EQ(video.width, size.width);
    EXPECT_EQ(video.height, size.height);
    ASSERT_EQ(video.frameTimes.size(), expected.size());
    const double frames = static_cast<double>(expected.size());
    EXPECT_NEAR(video.duration, frames * kFrameSeconds, kFrameSeconds);
    const double mean = total / frames;
    EXPECT_LE(mean, c.meanBound);
    EXPECT_LE(worst, c.frameBound);
    RecordProperty(std::string(c.name) + " mean error", std::to_string(mean));
  }
}

TEST_F(RenderTest, Mp4FramesComeAtTheDisplaysRateExactly) {
  const DecodedVideo video = DecodeVideo(Render("rate.mp4", {"--video-scale", "1"}));
  ASSERT_EQ(video.failure, "");
  EXPECT_EQ(static_cast<std::int64_t>(video.frameRateNumerator) * 1000,
            static_cast<std::int64_t>(video.frameRateDenominator) * 70086);
  std::vector<double> times = video.frameTimes;
  std::sort(times.begin(), times.end());  // decoded in presentation order anyway
  for (std::size_t k = 0; k < times.size(); ++k) {
    ASSERT_NEAR(times[k], static_cast<double>(k) * kFrameSeconds, 1e-9) << k;
  }
}

// The moments of the beeps: several at one moment sound as one.
std::vector<double> Onsets(const ShownRun& run) {
  std::vector<double> onsets;
  for (const double time : run.BeepTimes()) {
    if (onsets.empty() || time > onsets.back()) onsets.push_back(time);
  }
  return onsets;
}

// The sound track sounds the 800 Hz tone of the window's beeper from each
// beep, within a frame of it, for a quarter of a second, and nothing else.
TEST_F(RenderTest, TheSoundIsTheBeepAtEveryMomentTheMachineBeeped) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* codec;
  };
  const Case cases[] = {
      {"sound.mp4", {"--video-scale", "1"}, "aac"},
      {"sound.webm", {"--video-scale", "1"}, "opus"},
      {"sound.mkv", {"--video-scale", "1"}, "flac"},
  };
  const std::vector<double> onsets = Onsets(Shown());
  ASSERT_EQ(onsets.size(), 2u);
  const double videoSeconds = static_cast<double>(Shown().Frames().size()) * kFrameSeconds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedVideo video = DecodeVideo(Render(c.name, c.options, false));
    ASSERT_EQ(video.failure, "");
    EXPECT_EQ(video.audioCodec, c.codec);
    ASSERT_EQ(video.sampleRate, 48000);
    EXPECT_EQ(video.channels, 1);
    EXPECT_NEAR(video.soundStart, 0, 1e-6);
    const auto& sound = video.sound;
    const auto at = [&](double seconds) {
      return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0.0, seconds) * 48000), 0,
                                     sound.size());
    };
    EXPECT_NEAR(static_cast<double>(sound.size()) / 48000, videoSeconds, 0.03);
    std::vector<bool> near(sound.size(), false);
    for (const double onset : onsets) {
      for (std::size_t i = at(onset - kFrameSeconds); i < at(onset + 0.25 + kFrameSeconds); ++i) {
        near[i] = true;
      }
      // The tone starts within a frame of the beep.
      std::size_t start = at(onset - kFrameSeconds);
      while (start < at(onset + kFrameSeconds) && std::abs(sound[start]) < 0.05f) ++start;
      EXPECT_LT(std::abs(static_cast<double>(start) / 48000 - onset), kFrameSeconds)
          << "beep at " << onset << " s";
      // 800 Hz: two sign changes a period, over the tone but its edges.
      int changes = 0;
      for (std::size_t i = start + 480; i < start + 11'520; ++i) {
        if ((sound[i] >= 0) != (sound[i + 1] >= 0)) ++changes;
      }
      EXPECT_NEAR(changes, 2 * 800 * 0.23, 6) << "beep at " << onset << " s";
      // At the beeper's level, an eighth of full scale: a square wave's
      // root mean square is its amplitude.
      double power = 0;
      for (std::size_t i = start + 480; i < start + 11'520; ++i) power += sound[i] * sound[i];
      EXPECT_NEAR(std::sqrt(power / 11'040), 4000.0 / 32768, 0.015) << "beep at " << onset << " s";
    }
    float loudest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      if (!near[i]) loudest = std::max(loudest, std::abs(sound[i]));
    }
    EXPECT_LT(loudest, 0.005f) << "sound away from the beeps";
  }
}

TEST_F(RenderTest, LosslessSoundIsTheBeepersSamplesExactly) {
  const DecodedVideo video = DecodeVideo(Render("exact.mkv", {"--video-scale", "1"}, false));
  ASSERT_EQ(video.failure, "");
  std::vector<float> expected(video.sound.size(), 0.0f);
  for (const double onset : Onsets(Shown())) {
    const auto first = static_cast<std::size_t>(onset * 48000);
    for (std::size_t i = 0; i < 12'000 && first + i < expected.size(); ++i) {
      expected[first + i] = ((i / 30) % 2 == 0 ? 4000.0f : -4000.0f) / 32768;
    }
  }
  EXPECT_EQ(video.sound, expected);
}

// A video that cannot be made is refused before the run (status 2), and one
// that fails on the way ends it (status 4); either way one line says why and
// no file is left behind.
TEST_F(RenderTest, FaultsAreToldInOneLineAndLeaveNoFile) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;  // OUT stands for the folder's out.mp4
    long long fileSizeLimit;
    int status;
    const char* message;
    int lines = 1;  // a refused command line adds a pointer to --help
  };
  const std::string recording = Recording();
  const Case cases[] = {
      {"extension",
       {"--replay", recording, "--video", "OUT.avi"},
       0,
       2,
       "needs a name ending in .mp4, .webm or .mkv"},
      {"codec",
       {"--replay", recording, "--video", "OUT.mkv", "--video-codec", "mpeg2"},
       0,
       2,
       "unknown video codec 'mpeg2'"},
      {"codec with control bytes",
       {"--replay", recording, "--video", "OUT.mkv", "--video-codec", "\x1B]0;t\x07"},
       0,
       2,
       "unknown video codec '\\e]0;t\\x07'"},
      {"codec for the container",
       {"--replay", recording, "--video", "OUT.mp4", "--video-codec", "ffv1"},
       0,
       2,
       "cannot hold ffv1 video"},
      {"missing folder",
       {"--replay", recording, "--video", "OUT/missing/out.mp4"},
       0,
       2,
       "cannot write the video"},
      {"folder", {"--replay", recording, "--video", "OUT/folder.mp4"}, 0, 2, "it is a folder"},
      {"no run", {"--video", "OUT.mp4"}, 0, 2, "--video renders a run", 2},
      {"scale without video",
       {"--replay", recording, "--video-scale", "2"},
       0,
       2,
       "go with --video",
       2},
      {"scale out of range",
       {"--replay", recording, "--video", "OUT.mp4", "--video-scale", "17"},
       0,
       2,
       "--video-scale needs a whole number from 1 to 16",
       2},
      {"over the recording",
       {"--replay", recording, "--video", recording},
       0,
       2,
       "would be written over by --video"},
      // The file's first bytes, written before the run, fail already.
      {"full disk",
       {"--replay", recording, "--video", "OUT/full.mp4"},
       0,
       2,
       "cannot write the video /"},
      // Past the limit, during the run.
      {"size limit",
       {"--replay", recording, "--video", "OUT.mp4"},
       20'000,
       4,
       "cannot write the video /"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("video-fault");
    fs::create_directory(folder.Path() / "folder.mp4");
    fs::create_symlink("/dev/full", folder.Path() / "full.mp4");
    std::vector<std::string> arguments;
    for (std::string argument : c.arguments) {
      if (argument.rfind("OUT", 0) == 0) {
        argument = argument == "OUT"    ? folder.File("out")
                   : argument[3] == '/' ? folder.File(argument.substr(4))
                                        : folder.File("out" + argument.substr(3));
      }
      arguments.push_back(argument);
    }
    const ProgramResult result = Quorvane(arguments, c.fileSizeLimit);
    EXPECT_EQ(result.exitStatus, c.status) << Described(result);
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << result.standardError;
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), c.lines)
        << result.standardError;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.mp4", "full.mp4"}));
  }
}

// Ctrl+C during a render stops it with a whole video of what was rendered.
TEST_F(RenderTest, AnInterruptedRenderLeavesAPlayableVideo) {
  // The splash held for 200000 polls: most of an hour of video; counting its frames first takes a
  // fraction of the time before the signal.
  WriteWholeFile(output_.Path() / "long.script",
                 "clock 12:00:00.00\nwait 200000\nkey space\nwait\n");
  const std::string path = output_.File("cut.mp4");
  const ProgramResult result =
      Quorvane({"--replay", output_.File("long.script"), "--video", path, "--video-scale", "1"}, 0,
               std::chrono::milliseconds(1000));
  EXPECT_EQ(result.exitStatus, 0) << Described(result);
  EXPECT_NE(result.standardError.find("quorvane: stopped early (asked to end); wrote " + path),
            std::string::npos)
      << result.standardError;
  const DecodedVideo video = DecodeVideo(path);
  ASSERT_EQ(video.failure, "");
  EXPECT_GT(video.frameTimes.size(), 0u);
  EXPECT_LT(video.frameTimes.size(), 200'000u);
  EXPECT_NEAR(video.duration, static_cast<double>(video.frameTimes.size()) * kFrameSeconds, 0.05);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(output_.Path())) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"cut.mp4", "long.script"}));
}

}  // namespace
}  // namespace quorvane::testing
