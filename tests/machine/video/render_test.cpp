// Recorded runs rendered to videos by the program (--replay RUN --video OUT),
// decoded again with FFmpeg's libraries and held against the same run played
// in the process on the headless host: every frame, its time, and the sound.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/video/frame_painter.h"
#include "machine/video/gif_animation.h"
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

// A GIF render holds the screen's own pixels, each a block of scale x scale,
// at the display's pace in whole hundredths: decoded image by image with
// giflib, every image is the screen of the frame at which its delays so far
// end, to the hundredth nearest that frame's start, no image is shorter than
// two hundredths but the last, and the delays add up to the run's time.
TEST_F(RenderTest, GifImagesAreTheScreenAtTheirTimes) {
  const std::vector<const VideoPicture*> expected = Shown().Frames();
  for (const int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const std::vector<std::string> options =
        scale == 1 ? std::vector<std::string>{} : std::vector<std::string>{"--video-scale", "2"};
    const std::string path = Render("clip-" + std::to_string(scale) + ".gif", options);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, 320 * scale);
    EXPECT_EQ(gif->SHeight, 200 * scale);
    EXPECT_EQ(gif->AspectByte, 38);  // (38 + 15) / 64: pixels 0.83 as wide as high
    ASSERT_GT(gif->ImageCount, 10);
    // Before the first image: the loop, as an application extension and its
    // sub-block of a loop count of 0 (for ever).
    const SavedImage& first = gif->SavedImages[0];
    ASSERT_GE(first.ExtensionBlockCount, 2);
    EXPECT_EQ(first.ExtensionBlocks[0].Function, APPLICATION_EXT_FUNC_CODE);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(first.ExtensionBlocks[0].Bytes), 11),
              "NETSCAPE2.0");
    ASSERT_EQ(first.ExtensionBlocks[1].ByteCount, 3);
    EXPECT_EQ(first.ExtensionBlocks[1].Bytes[0], 1);
    EXPECT_EQ(first.ExtensionBlocks[1].Bytes[1] | first.ExtensionBlocks[1].Bytes[2] << 8, 0);

    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(gif->SWidth * gif->SHeight));
    std::int64_t hundredths = 0;
    std::size_t frame = 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
      SCOPED_TRACE("image " + std::to_string(i));
      // The frame that begins at this image's time.
      while (frame < expected.size() && GifAnimation::HundredthsAt(frame) < hundredths) ++frame;
      ASSERT_LT(frame, expected.size());
      ASSERT_EQ(GifAnimation::HundredthsAt(frame), hundredths);
      EXPECT_LE(std::abs(static_cast<double>(hundredths) - frame * 100 / 70.086), 0.5);

      const SavedImage& image = gif->SavedImages[i];
      const ColorMapObject* map =
          image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      ASSERT_NE(map, nullptr);
      const GifImageDesc& place = image.ImageDesc;
      for (int y = 0; y < place.Height; ++y) {
        for (int x = 0; x < place.Width; ++x) {
          const GifColorType colour = map->Colors[image.RasterBits[y * place.Width + x]];
          canvas[static_cast<std::size_t>((place.Top + y) * gif->SWidth + place.Left + x)] =
              static_cast<std::uint32_t>(colour.Red) << 16 | colour.Green << 8 | colour.Blue;
        }
      }
      const VideoPicture& picture = *expected[frame];
      int differing = 0;
      for (int y = 0; y < gif->SHeight; ++y) {
        for (int x = 0; x < gif->SWidth; ++x) {
          const PaletteEntry& entry =
              picture.palette[picture.pixels[(y / scale) * kScreenWidth + x / scale]];
          const std::uint32_t colour =
              static_cast<std::uint32_t>(EightBitComponent(entry.red)) << 16 |
              EightBitComponent(entry.green) << 8 | EightBitComponent(entry.blue);
          differing += canvas[static_cast<std::size_t>(y * gif->SWidth + x)] != colour;
        }
      }
      ASSERT_EQ(differing, 0) << "frame " << frame;

      GraphicsControlBlock control{};
      ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
      EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
      if (i + 1 < gif->ImageCount) {
        EXPECT_GE(control.DelayTime, 2);
      }
      EXPECT_GE(control.DelayTime, 1);
      hundredths += control.DelayTime;
    }
    EXPECT_EQ(hundredths, GifAnimation::HundredthsAt(static_cast<std::int64_t>(expected.size())));
    DGifCloseFile(gif, &error);
  }
}

// --video-from and --video-to keep the frames that begin within the part of
// the run, and the sound from the first of them, in every format.
TEST_F(RenderTest, APartOfTheRunIsItsFramesAndItsSound) {
  const std::vector<const VideoPicture*> expected = Shown().Frames();
  // Frames 36 to 105 begin within 0.5 s to 1.5 s (frame k at k / 70.086 s).
  const std::size_t first = 36;
  const std::size_t end = 106;
  ASSERT_GT(expected.size(), end);
  const std::vector<std::string> part = {"--video-from", "0.5", "--video-to", "1.5"};
  std::vector<std::string> options = part;
  options.insert(options.end(), {"--video-scale", "1"});
  int differing = 0;
  const DecodedVideo video = DecodeVideo(
      Render("part.mkv", options), [&](int frame, const std::vector<std::uint32_t>& pixels) {
        const std::size_t shown = first + static_cast<std::size_t>(frame);
        if (shown < end && pixels != AreaWeightedFrame(*expected[shown], FrameSize::OfScale(1))) {
          ++differing;
        }
      });
  ASSERT_EQ(video.failure, "");
  EXPECT_EQ(video.frameTimes.size(), end - first);
  EXPECT_EQ(differing, 0);
  // The sound of those frames, to the sample.
  EXPECT_EQ(video.sound.size(), static_cast<std::size_t>(48'000 * end / 70.086) -
                                    static_cast<std::size_t>(48'000 * first / 70.086));
  const std::string gif = ReadWholeFile(Render("part.gif", part));
  EXPECT_LT(gif.size(), ReadWholeFile(Render("whole.gif")).size());
}

// The program loads FFmpeg's encoders from the module beside it only for a
// video: without the module, a video is refused with status 2 and nothing is
// written, and a GIF, which the program writes itself, is made as ever.
TEST_F(RenderTest, WithoutTheModuleVideosAreRefusedAndGifsAreMade) {
  TempFolder folder("video-module");
  const fs::path program = folder.Path() / "quorvane";
  fs::copy_file(QUORVANE_PROGRAM, program);
  fs::permissions(program, fs::perms::owner_all);
  ProgramCall call;
  call.program = program;
  call.folder = QUORVANE_PICTURE_DIR;
  call.arguments = {"--replay", Recording(), "--video", folder.File("run.mp4")};
  const ProgramResult refused = RunProgram(call);
  EXPECT_EQ(refused.exitStatus, 2) << Described(refused);
  EXPECT_NE(
      refused.standardError.find("the module " + (folder.Path() / "quorvane-video.so").string() +
                                 " cannot be loaded"),
      std::string::npos)
      << refused.standardError;
  EXPECT_FALSE(fs::exists(folder.File("run.mp4")));
  call.arguments = {"--replay", Recording(), "--video", folder.File("run.gif")};
  const ProgramResult made = RunProgram(call);
  EXPECT_EQ(made.exitStatus, 0) << Described(made);
  EXPECT_GT(fs::file_size(folder.File("run.gif")), 1000u);
}

// Encoder threads change the file, but the same count makes the same file
// byte for byte every time.
TEST_F(RenderTest, AGivenThreadCountMakesTheSameFileEveryTime) {
  for (const auto& [name, codec] : {std::pair{"threads.mp4", "h264"},
                                    {"threads.webm", "vp9"},
                                    {"threads.mkv", "x264rgb"},
                                    {"threads-ffv1.mkv", "ffv1"}}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> options = {"--video-scale",   "1", "--video-codec", codec,
                                              "--video-threads", "3"};
    const std::string first = ReadWholeFile(Render(std::string("first-") + name, options));
    EXPECT_GT(first.size(), 10'000u);
    EXPECT_TRUE(first == ReadWholeFile(Render(std::string("second-") + name, options)));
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
       "needs a name ending in .mp4, .webm, .mkv or .gif"},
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
