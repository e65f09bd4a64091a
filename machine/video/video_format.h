#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

enum class VideoCodec {
  kH264,     // H.264 in yuv420p, which every phone and browser plays
  kVp9,      // VP9 in yuv420p
  kFfv1,     // FFV1, lossless, in RGB
  kX264Rgb,  // H.264 lossless, in RGB
  kGif,      // a GIF animation of the screen's own pixels, by the project's GIF writer
};

enum class AudioCodec { kAac, kOpus, kFlac, kNone };

// What a video file is made of.
struct VideoFormat {
  std::string_view muxer;  // the container, as libavformat names it; empty for a GIF
  VideoCodec video = VideoCodec::kH264;
  AudioCodec audio = AudioCodec::kAac;
  bool lossless() const {
    return video == VideoCodec::kFfv1 || video == VideoCodec::kX264Rgb || video == VideoCodec::kGif;
  }
  // The --video-scale that the format takes unless told: a GIF's pixels are
  // the screen's, a video's three times its width.
  int DefaultScale() const { return video == VideoCodec::kGif ? 1 : 3; }
  friend bool operator==(const VideoFormat&, const VideoFormat&) = default;
};

struct ChosenFormat {
  std::optional<VideoFormat> format;
  std::string error;  // why there is none
};

// The format of a video file from its name's extension and a codec name
// (empty: the container's own). .mp4 holds H.264 with AAC sound, .webm VP9
// with Opus, .mkv lossless H.264 in RGB ("x264rgb", its own), FFV1, H.264 or
// VP9, with FLAC; .gif a looping GIF animation without sound.
ChosenFormat ChooseVideoFormat(std::string_view path, std::string_view codec);

// The name under which --video-codec takes a codec.
std::string_view CodecName(VideoCodec codec);

// The codec names, for messages and --help: "h264, vp9, ffv1 or x264rgb".
std::string CodecNames();

}  // namespace quorvane
