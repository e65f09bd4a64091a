#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "machine/video/video_output.h"

namespace quorvane {

// A video written through FFmpeg's libraries (machine/video/video_output.h):
// H.264, VP9, FFV1 or lossless H.264 in RGB, in MP4, WebM or Matroska. The
// libraries write only to the file the program made, so that a name is never
// taken as a URL. This is the video module's (machine/video/video_module.h):
// the program loads it only for a video.
class VideoFile final : public VideoOutput {
 public:
  VideoFile();
  ~VideoFile() override;
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  bool Open(const std::string& path, const VideoSettings& settings) override;
  bool Created() const override;

  bool AddFrame(const VideoPicture& picture) override;
  bool RepeatFrame() override;
  bool AddSound(const std::int16_t* samples, std::size_t count) override;

  bool Close() override;

  std::int64_t FramesWritten() const override;
  const std::string& Failure() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvane
