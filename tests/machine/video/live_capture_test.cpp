// The capture of a run while it plays, in the process: what the program's
// thread hands over comes out as a render would make it.
#include "machine/video/live_capture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "machine/video/video_format.h"
#include "machine/video/window_capture.h"
#include "tests/machine/video/decoded_video.h"
#include "tests/machine/video/linked_video_files.h"
#include "tests/machine/video/shown_run.h"
#include "tests/support/temp_folder.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// The path must name a container that takes ffv1, as .mkv does. Lossless coding at scale 1 lets
// the tests compare pixels and samples for equality.
VideoSettings LosslessAtScale1(const std::string& path) {
  VideoSettings settings;
  settings.format = *ChooseVideoFormat(path, "ffv1").format;
  settings.size = FrameSize::OfScale(1);
  return settings;
}

// A screen with a bar that grows a column at every step.
void Step(Screen& screen, int step) {
  // The step serves as the column, so it must stay below kScreenWidth or the bar runs into the
  // next row.
  for (int y = 50; y < 60; ++y) screen.memory[y * kScreenWidth + step] = 15;
}

TEST(LiveCapture, FramesAndSoundAreThoseOfItsPollsPausesAndBeeps) {
  UseLinkedVideoFiles();
  TempFolder folder;
  const std::string path = folder.File("capture.mkv");
  LiveCapture capture;
  ASSERT_TRUE(capture.Start(path, LosslessAtScale1(path))) << capture.Failure();
  EXPECT_TRUE(capture.Running());
  Screen screen;
  EnterGraphicsMode(screen);
  ShownRun shown;
  const auto note = [&](bool poll, int microseconds) {
    ShownRun::Stretch stretch;
    stretch.picture.Take(screen);
    stretch.poll = poll;
    stretch.microseconds = microseconds;
    shown.stretches.push_back(stretch);
  };
  for (int step = 0; step < 60; ++step) {
    Step(screen, step);
    if (step % 20 == 10) {
      for (int image = 0; image < 3; ++image) {
        capture.Pause(screen, 16667);
        note(false, 16667);
        screen.memory[image] ^= 0x0F;
      }
    }
    if (step == 30) capture.Beep();
    capture.Poll(screen);
    note(true, 0);
  }
  ASSERT_TRUE(capture.Stop()) << capture.Failure();
  EXPECT_FALSE(capture.Running());

  const std::vector<const VideoPicture*> expected = shown.Frames();
  EXPECT_EQ(capture.Frames(), static_cast<std::int64_t>(expected.size()));
  FramePainter painter(FrameSize::OfScale(1));
  std::vector<std::uint32_t> frame(320 * 240);
  int differing = 0;
  const DecodedVideo video =
      DecodeVideo(path, [&](int k, const std::vector<std::uint32_t>& pixels) {
        if (k >= static_cast<int>(expected.size())) return;
        painter.Paint(*expected[static_cast<std::size_t>(k)], frame.data());
        if (pixels != frame) ++differing;
      });
  ASSERT_EQ(video.failure, "");
  EXPECT_EQ(video.frameTimes.size(), expected.size());
  EXPECT_EQ(differing, 0);
  // The beep after 30 polls and 6 pauses, lossless: the tone from its sample on.
  const auto beep = static_cast<std::size_t>((30 + 6 * 16667 * 70.086e-6) * 48000 / 70.086);
  ASSERT_GT(video.sound.size(), beep + 12'000);
  EXPECT_EQ(video.sound[beep - 1], 0.0f);
  EXPECT_EQ(video.sound[beep], 4000.0f / 32768);
  EXPECT_EQ(video.sound[beep + 30], -4000.0f / 32768);
}

TEST(LiveCapture, AFileThatCannotBeMadeOrWrittenIsTold) {
  UseLinkedVideoFiles();
  TempFolder folder;
  LiveCapture capture;
  const std::string missing = folder.File("missing/capture.mkv");
  EXPECT_FALSE(capture.Start(missing, LosslessAtScale1(missing)));
  EXPECT_FALSE(capture.Running());
  EXPECT_NE(capture.Failure().find("cannot write the video " + missing), std::string::npos)
      << capture.Failure();

  // A device is refused at once, not written.
  const std::string device = folder.File("full.mkv");
  fs::create_symlink("/dev/full", device);
  EXPECT_FALSE(capture.Start(device, LosslessAtScale1(device)));
  EXPECT_NE(capture.Failure().find(": it is not a file"), std::string::npos) << capture.Failure();

  // A file that stops taking writes, as at a size limit, fails the capture.
  const std::string limited = folder.File("limited.mkv");
  ASSERT_TRUE(capture.Start(limited, LosslessAtScale1(limited))) << capture.Failure();
  rlimit unlimited{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  const rlimit small{4096, unlimited.rlim_max};
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Screen screen;
  EnterGraphicsMode(screen);
  for (int step = 0; step < 100; ++step) {
    Step(screen, step);
    capture.Poll(screen);
  }
  const bool stopped = capture.Stop();
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(stopped);
  EXPECT_NE(capture.Failure().find("File too large"), std::string::npos) << capture.Failure();
  EXPECT_FALSE(fs::exists(limited));
}

// A wait for a key in the window lasts as long in its capture as it did:
// three seconds at the title, looked at every quarter of a second (a poll,
// then the rest of the quarter waiting, told from the poll's start), make
// three seconds of video, where the render of the run holds only the looks.
// Looks cut short (keys the game does not take) are no longer for their
// polls' frames: the next look is held that much shorter.
TEST(WindowCapture, AWaitForAKeyLastsItsRealLength) {
  UseLinkedVideoFiles();
  TempFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.Path());  // where the window's captures go
  Screen screen;
  {
    WindowCapture capture(nullptr);
    capture.Poll(screen);
    capture.Toggle();
    for (int look = 0; look < 12; ++look) {
      capture.Poll(screen);
      capture.Wait(screen, 250'000);
    }
    for (int look = 0; look < 10; ++look) {
      capture.Poll(screen);
      capture.Wait(screen, 1'000);
    }
    capture.Poll(screen);
    capture.Wait(screen, 250'000);
    capture.Toggle();
  }
  fs::current_path(before);
  const DecodedVideo video = DecodeVideo(folder.File("quorvane-0001.mp4"));
  ASSERT_EQ(video.failure, "");
  const double frames = 3.26 * 70.086;
  EXPECT_NEAR(static_cast<double>(video.frameTimes.size()), frames, 1.0);
  EXPECT_NEAR(video.duration, 3.26, 1.0 / 70.086);
}

}  // namespace
}  // namespace quorvane::testing
