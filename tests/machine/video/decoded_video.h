#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane::testing {

// What a video file holds, as FFmpeg's libraries read it back.
struct DecodedVideo {
  std::string failure;  // empty when the file was read to its end
  std::string container;
  std::string videoCodec;
  std::string pixelFormat;
  int width = 0;
  int height = 0;
  int frameRateNumerator = 0;  // the stream's average frame rate
  int frameRateDenominator = 0;
  std::vector<double> frameTimes;  // each frame's time in seconds, in the order decoded
  double duration = 0;             // the container's, in seconds
  std::string audioCodec;
  int sampleRate = 0;
  int channels = 0;
  // The first channel, -1 to 1, from the track's start or from time 0 where
  // the codec leads in before it.
  std::vector<float> sound;
  double soundStart = 0;  // the time of the first sample kept, in seconds
};

// Called with each frame, in order: its number from 0 and its pixels
// 0x00RRGGBB, width to a row, converted from the stream's colours as its
// colour space says (BT.709 in the limited range for Y'CbCr).
using FrameVisitor = std::function<void(int frame, const std::vector<std::uint32_t>& pixels)>;

DecodedVideo DecodeVideo(const std::string& path, const FrameVisitor& visit = {});

// The mean difference between two frames of 0x00RRGGBB pixels, per colour
// component, in levels of 255.
double MeanError(const std::vector<std::uint32_t>& actual,
                 const std::vector<std::uint32_t>& expected);

}  // namespace quorvane::testing
