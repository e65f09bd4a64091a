// The parts of a video that need no file: its clock, its sound, the choice
// of format, the painting of frames, the colour conversion and the progress
// line.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/video/beep_track.h"
#include "machine/video/frame_painter.h"
#include "machine/video/render_progress.h"
#include "machine/video/video_clock.h"
#include "machine/video/video_format.h"
#include "machine/video/yuv_frame.h"
#include "tests/machine/video/shown_run.h"
#include "tests/machine/video/yuv_reference.h"

namespace quorvane {
namespace {

TEST(VideoClock, EveryPollIsOneFrameAndPausesAddUpExactly) {
  VideoClock clock;
  EXPECT_EQ(clock.Poll(), 1);
  EXPECT_EQ(clock.Poll(), 1);
  // An explosion: 20 pauses of 16667 us, 333340 us in all, in which the
  // frames at 2 + 1000/70086 s x k begin: 23.36 periods hold 24 of them, the
  // first at the pause's start.
  int explosion = 0;
  for (int image = 0; image < 20; ++image) {
    const int frames = clock.Pause(16667);
    EXPECT_TRUE(frames == 1 || frames == 2) << image;
    explosion += frames;
  }
  EXPECT_EQ(explosion, 24);
  // The poll after it begins inside the frame period that the pauses began.
  EXPECT_EQ(clock.Poll(), 1);
  EXPECT_EQ(clock.Frames(), 27);
  // Nothing, and a pause of no length, make no frame.
  EXPECT_EQ(clock.Pause(0), 0);
  EXPECT_EQ(clock.Pause(-5), 0);
  // A 500 ms pause: 35.043 periods.
  const std::int64_t before = clock.Frames();
  clock.Pause(500000);
  EXPECT_GE(clock.Frames() - before, 35);
  EXPECT_LE(clock.Frames() - before, 36);
}

TEST(VideoClock, SamplesOfTheSoundTrack) {
  struct Case {
    std::int64_t ticks;
    std::int64_t sample;
  };
  // A frame period is 48000 x 1000 / 70086 = 684.87 samples; 70086 periods
  // are 1000 s exactly; a microsecond is 0.048 samples.
  const Case cases[] = {
      {0, 0},
      {VideoClock::kTicksPerFrame, 684},
      {2 * VideoClock::kTicksPerFrame, 1369},
      {70'086 * VideoClock::kTicksPerFrame, 48'000'000},
      {1'000'000 * VideoClock::kTicksPerMicrosecond, 48'000},
      // Ten days of polls.
      {70'086LL * 864 * VideoClock::kTicksPerFrame, 48'000LL * 864'000},
  };
  for (const Case& c : cases) EXPECT_EQ(VideoClock::SampleAt(c.ticks, 48'000), c.sample) << c.ticks;
}

std::vector<std::int16_t> Take(BeepTrack& track, std::int64_t end) {
  std::vector<std::int16_t> samples;
  track.Take(end, samples);
  return samples;
}

TEST(BeepTrack, AQuarterSecondOfSquareWaveAt800HertzThenSilence) {
  BeepTrack track(48'000);
  track.Beep(100);
  const std::vector<std::int16_t> sound = Take(track, 20'000);
  ASSERT_EQ(sound.size(), 20'000u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(sound[i], 0) << i;
  // 30 samples high, 30 low: 800 periods a second, 200 of them in 12000 samples.
  for (int i = 0; i < 12'000; ++i) {
    ASSERT_EQ(sound[100 + i], (i / 30) % 2 == 0 ? 4000 : -4000) << i;
  }
  for (int i = 12'100; i < 20'000; ++i) ASSERT_EQ(sound[i], 0) << i;
}

TEST(BeepTrack, ABeepDuringABeepStartsTheToneAgain) {
  BeepTrack track(48'000);
  track.Beep(0);
  std::vector<std::int16_t> sound = Take(track, 1'000);
  // Taken in pieces: a beep cannot go back before what is taken.
  track.Beep(900);
  const std::vector<std::int16_t> rest = Take(track, 14'000);
  sound.insert(sound.end(), rest.begin(), rest.end());
  for (int i = 0; i < 1'000; ++i) ASSERT_EQ(sound[i], (i / 30) % 2 == 0 ? 4000 : -4000) << i;
  for (int i = 0; i < 12'000; ++i) {
    ASSERT_EQ(sound[1'000 + i], (i / 30) % 2 == 0 ? 4000 : -4000) << i;
  }
  for (int i = 13'000; i < 14'000; ++i) ASSERT_EQ(sound[i], 0) << i;
  EXPECT_EQ(track.Taken(), 14'000);
}

TEST(VideoFormat, TheExtensionNamesTheContainerAndTheCodecMustFitIt) {
  struct Case {
    const char* path;
    const char* codec;
    bool accepted;
    VideoCodec video;
    AudioCodec audio;
    const char* fault;  // part of the message when refused
  };
  const Case cases[] = {
      {"run.mp4", "", true, VideoCodec::kH264, AudioCodec::kAac, ""},
      {"dir.x/RUN.MP4", "h264", true, VideoCodec::kH264, AudioCodec::kAac, ""},
      {"run.webm", "", true, VideoCodec::kVp9, AudioCodec::kOpus, ""},
      {"run.mkv", "", true, VideoCodec::kX264Rgb, AudioCodec::kFlac, ""},
      {"run.mkv", "ffv1", true, VideoCodec::kFfv1, AudioCodec::kFlac, ""},
      {"run.mkv", "H264", true, VideoCodec::kH264, AudioCodec::kFlac, ""},
      {"run.mkv", "vp9", true, VideoCodec::kVp9, AudioCodec::kFlac, ""},
      {"run.mp4",
       "ffv1",
       false,
       {},
       {},
       "a .mp4 file cannot hold ffv1 video: give the video a "
       "name ending in .mkv"},
      {"run.webm", "h264", false, {}, {}, "ending in .mp4 or .mkv"},
      {"run.mkv",
       "mpeg2",
       false,
       {},
       {},
       "unknown video codec 'mpeg2': h264, vp9, ffv1 or x264rgb"},
      {"run.avi", "", false, {}, {}, "needs a name ending in .mp4, .webm, .mkv or .gif"},
      {"run", "", false, {}, {}, "needs a name ending in"},
      {"folder.mp4/run", "", false, {}, {}, "needs a name ending in"},
      {".mp4", "", false, {}, {}, "needs a name ending in"},
  };
  for (const Case& c : cases) {
    const ChosenFormat chosen = ChooseVideoFormat(c.path, c.codec);
    ASSERT_EQ(chosen.format.has_value(), c.accepted)
        << c.path << " " << c.codec << ": " << chosen.error;
    if (c.accepted) {
      EXPECT_EQ(chosen.format->video, c.video) << c.path << " " << c.codec;
      EXPECT_EQ(chosen.format->audio, c.audio) << c.path << " " << c.codec;
    } else {
      EXPECT_NE(chosen.error.find(c.fault), std::string::npos) << chosen.error;
    }
  }
}

// A picture whose pixel (x, y) has index x + y (mod 256), and whose palette
// entry i is (i mod 64, 63 - i mod 64, i / 4).
VideoPicture Gradient() {
  VideoPicture picture;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      picture.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(x + y);
    }
  }
  for (int i = 0; i < 256; ++i) {
    picture.palette[i] = {static_cast<std::uint8_t>(i % 64), static_cast<std::uint8_t>(63 - i % 64),
                          static_cast<std::uint8_t>(i / 4)};
  }
  return picture;
}

TEST(FramePainter, EachFramePixelIsTheAreaWeightedMeanOfThePicturePixelsUnderIt) {
  const VideoPicture picture = Gradient();
  for (const int scale : {1, 2, 3}) {
    const FrameSize size = FrameSize::OfScale(scale);
    ASSERT_EQ(size, (FrameSize{320 * scale, 240 * scale}));
    FramePainter painter(size);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(size.width * size.height));
    painter.Paint(picture, frame.data());
    EXPECT_TRUE(frame == testing::AreaWeightedFrame(picture, size)) << "scale " << scale;
  }
}

TEST(FramePainter, PaletteColoursSpreadOverEightBits) {
  VideoPicture picture;
  picture.palette[0] = {63, 0, 1};
  FramePainter painter(FrameSize::OfScale(1));
  std::vector<std::uint32_t> frame(320 * 240);
  painter.Paint(picture, frame.data());
  EXPECT_EQ(frame[0], 0xFF0004u);
}

// Y', Cb and Cr of one colour by BT.709 in the limited range, rounded.
std::array<int, 3> Expected709(double red, double green, double blue) {
  const double y = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  const auto round = [](double v) { return static_cast<int>(v + 0.5); };
  return {round(16 + 219 * y / 255), round(128 + 224 * (blue - y) / 1.8556 / 255),
          round(128 + 224 * (red - y) / 1.5748 / 255)};
}

// A run of pictures painted by one painter into the same frames, as a video
// paints them: each frame equals the area-weighted one and its conversion to
// Y'CbCr, row for row, whatever changed since the frame before; frames in a
// new place (an encoder's new buffer, holding anything) are painted whole.
TEST(FramePainter, FramesPaintedOverTheLastOnesEqualFramesPaintedWhole) {
  struct Step {
    const char* what;
    void (*change)(VideoPicture&);
    bool newPlace;
  };
  const Step steps[] = {
      {"first", [](VideoPicture&) {}, false},
      {"the same again", [](VideoPicture&) {}, false},
      {"rows 0, 57, 58 and 199",
       [](VideoPicture& p) {
         for (const int row : {0, 57, 58, 199}) p.pixels[row * kScreenWidth + 5 + row] ^= 0x5A;
       },
       false},
      {"one pixel at a blended row's lower picture row",
       [](VideoPicture& p) { p.pixels[6 * kScreenWidth + 319] ^= 1; }, false},
      {"a palette entry",
       [](VideoPicture& p) {
         p.palette[77] = {1, 2, 3};
       },
       false},
      {"nothing, into a new place", [](VideoPicture&) {}, true},
      {"a plain picture", [](VideoPicture& p) { p.pixels.fill(77); }, false},
  };
  for (const int scale : {1, 2, 3, 4}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const FrameSize size = FrameSize::OfScale(scale);
    const auto area = static_cast<std::size_t>(size.width * size.height);
    FramePainter painter(size);
    FramePainter yuvPainter(size);
    // Two places each: rows wider than the frame, as encoders' buffers are.
    const int rgbStride = size.width * 4 + 64;
    const int lumaStride = size.width + 32;
    const int chromaStride = size.width / 2 + 32;
    std::array<std::vector<std::uint32_t>, 2> rgb;
    std::array<std::vector<std::uint8_t>, 2> luma, cb, cr;
    for (int k = 0; k < 2; ++k) {
      rgb[k].assign(static_cast<std::size_t>(rgbStride / 4 * size.height), 0xABABAB);
      luma[k].assign(static_cast<std::size_t>(lumaStride * size.height), 0xAB);
      cb[k].assign(static_cast<std::size_t>(chromaStride * size.height / 2), 0xAB);
      cr[k].assign(cb[k].size(), 0xAB);
    }
    VideoPicture picture = Gradient();
    int place = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.change(picture);
      if (step.newPlace) place = 1;
      painter.PaintRgb(picture, rgb[place].data(), rgbStride);
      yuvPainter.PaintYuv(picture,
                          YuvPlanes{{luma[place].data(), cb[place].data(), cr[place].data()},
                                    {lumaStride, chromaStride, chromaStride}});
      const std::vector<std::uint32_t> expected = testing::AreaWeightedFrame(picture, size);
      std::vector<std::uint8_t> expectedLuma(area), expectedCb(area / 4), expectedCr(area / 4);
      testing::ConvertToYuv420(
          expected.data(), size.width, size.height,
          YuvPlanes{{expectedLuma.data(), expectedCb.data(), expectedCr.data()},
                    {size.width, size.width / 2, size.width / 2}});
      for (int y = 0; y < size.height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        ASSERT_TRUE(std::equal(expected.begin() + row * size.width,
                               expected.begin() + (row + 1) * size.width,
                               rgb[place].begin() + row * (rgbStride / 4)))
            << "RGB row " << y;
        ASSERT_TRUE(std::equal(expectedLuma.begin() + row * size.width,
                               expectedLuma.begin() + (row + 1) * size.width,
                               luma[place].begin() + row * lumaStride))
            << "Y' row " << y;
      }
      for (int y = 0; y < size.height / 2; ++y) {
        const auto row = static_cast<std::size_t>(y);
        const auto half = static_cast<std::size_t>(size.width / 2);
        ASSERT_TRUE(std::equal(expectedCb.begin() + row * half,
                               expectedCb.begin() + (row + 1) * half,
                               cb[place].begin() + row * chromaStride))
            << "Cb row " << y;
        ASSERT_TRUE(std::equal(expectedCr.begin() + row * half,
                               expectedCr.begin() + (row + 1) * half,
                               cr[place].begin() + row * chromaStride))
            << "Cr row " << y;
      }
    }
  }
}

TEST(YuvFrame, Bt709InTheLimitedRangeWithChromaOfEachBlocksMean) {
  // Four blocks of 2 x 2 side by side, over two rows, each of one colour but
  // the last, which mixes red, green, blue and white.
  const std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
  const std::vector<std::uint32_t> pixels = {
      0x000000, 0x000000, white, white, 0x808080, 0x808080, red,  green,
      0x000000, 0x000000, white, white, 0x808080, 0x808080, blue, white,
  };
  std::array<std::uint8_t, 16> luma{};
  std::array<std::uint8_t, 4> cb{};
  std::array<std::uint8_t, 4> cr{};
  testing::ConvertToYuv420(pixels.data(), 8, 2,
                           YuvPlanes{{luma.data(), cb.data(), cr.data()}, {8, 4, 4}});
  const std::array<int, 3> black709 = Expected709(0, 0, 0);
  EXPECT_EQ(black709, (std::array<int, 3>{16, 128, 128}));
  const std::array<int, 3> white709 = Expected709(255, 255, 255);
  EXPECT_EQ(white709, (std::array<int, 3>{235, 128, 128}));
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t p = pixels[static_cast<std::size_t>(i)];
    EXPECT_EQ(luma[static_cast<std::size_t>(i)], Expected709(p >> 16, p >> 8 & 0xFF, p & 0xFF)[0])
        << i;
  }
  const std::array<std::array<int, 3>, 4> blocks = {
      black709, white709, Expected709(128, 128, 128),
      Expected709((255 + 255) / 4.0, (255 + 255) / 4.0, (255 + 255) / 4.0)};
  for (std::size_t b = 0; b < 4; ++b) {
    EXPECT_EQ(cb[b], blocks[b][1]) << b;
    EXPECT_EQ(cr[b], blocks[b][2]) << b;
  }
  // Pure colours at their corners of the range.
  EXPECT_EQ(Expected709(0, 0, 255)[1], 240);
  EXPECT_EQ(Expected709(255, 0, 0)[2], 240);
}

TEST(YuvFrame, RepeatedRowsConvertAsAnyOther) {
  // A painted frame repeats most rows; each row converts as it would alone.
  const VideoPicture picture = Gradient();
  FramePainter painter(FrameSize::OfScale(1));
  std::vector<std::uint32_t> frame(320 * 240);
  painter.Paint(picture, frame.data());
  std::vector<std::uint8_t> luma(320 * 240), cb(160 * 120), cr(160 * 120);
  testing::ConvertToYuv420(frame.data(), 320, 240,
                           YuvPlanes{{luma.data(), cb.data(), cr.data()}, {320, 160, 160}});
  for (int y = 0; y < 240; y += 2) {
    std::array<std::uint8_t, 640> pairLuma{};
    std::array<std::uint8_t, 160> pairCb{}, pairCr{};
    testing::ConvertToYuv420(
        frame.data() + y * 320, 320, 2,
        YuvPlanes{{pairLuma.data(), pairCb.data(), pairCr.data()}, {320, 160, 160}});
    ASSERT_TRUE(std::equal(pairLuma.begin(), pairLuma.end(), luma.begin() + y * 320)) << y;
    ASSERT_TRUE(std::equal(pairCb.begin(), pairCb.end(), cb.begin() + y / 2 * 160)) << y;
    ASSERT_TRUE(std::equal(pairCr.begin(), pairCr.end(), cr.begin() + y / 2 * 160)) << y;
  }
}

TEST(RenderProgress, TheLineShowsTheBarTheFramesTheTimeAndTheSpeed) {
  struct Case {
    RenderState state;
    const char* line;
  };
  const Case cases[] = {
      {{0, 4200, 0, 0}, "[                    ] 0/4200 frames, 0.0 s"},
      {{2100, 4200, 29.96, 3.0},
       "[##########          ] 2100/4200 frames, 30.0 s, 10.0 x real time"},
      {{4200, 4200, 59.93, 6.0},
       "[####################] 4200/4200 frames, 59.9 s, 10.0 x real time"},
      {{4300, 4200, 61.35, 6.0},
       "[####################] 4300/4200 frames, 61.4 s, 10.2 x real time"},
      {{700, 0, 9.99, 0.5}, "700 frames, 10.0 s, 20.0 x real time"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressLine(c.state), c.line);
}

}  // namespace
}  // namespace quorvane
