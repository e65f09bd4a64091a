#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "machine/video/gif_animation.h"
#include "machine/video/partial_file.h"
#include "machine/video/video_output.h"

namespace quorvane {

// A GIF animation of a run (machine/video/gif_animation.h) as a video file:
// the frames without their sound, by the program's own GIF writer, so that it
// needs neither FFmpeg nor the video module.
class GifFile final : public VideoOutput {
 public:
  bool Open(const std::string& path, const VideoSettings& settings) override;
  bool Created() const override { return created_; }
  bool AddFrame(const VideoPicture& picture) override;
  bool RepeatFrame() override;
  bool AddSound(const std::int16_t*, std::size_t) override { return Writable(); }
  bool Close() override;
  std::int64_t FramesWritten() const override { return animation_ ? animation_->Frames() : 0; }
  const std::string& Failure() const override { return failure_; }

 private:
  bool Writable() const { return opened_ && failure_.empty(); }
  bool Fail(const std::string& reason);
  // The bytes made so far, into the file.
  bool Write();

  std::string path_;
  PartialFile file_;
  std::unique_ptr<GifAnimation> animation_;
  VideoPicture last_;
  bool created_ = false;
  bool opened_ = false;
  std::string failure_;
};

}  // namespace quorvane
