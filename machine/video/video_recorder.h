#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machine/video/beep_track.h"
#include "machine/video/video_clock.h"
#include "machine/video/video_output.h"
#include "machine/video/video_part.h"
#include "machine/video/video_picture.h"

namespace quorvane {

// Makes a video of what a host shows: the picture of every keyboard poll for
// one frame period, that of every pause for its length, on the video clock,
// and the beep at every moment the machine beeps. Frames are painted only
// when the picture changes; the rest repeat the frame before.
//
// The file is made for the format (machine/video/video_module.h). A failure
// of it is kept (Failure()); everything after it returns false.
class VideoRecorder {
 public:
  // Only the frames of the part go into the video, and the sound from its
  // first frame to its end.
  explicit VideoRecorder(const VideoSettings& settings, VideoPart part = {});

  // Makes the output and creates the file.
  bool Open(const std::string& path);

  bool Poll(const VideoPicture& picture) { return Show(picture, clock_.Poll()); }
  bool Pause(const VideoPicture& picture, int microseconds) {
    return Show(picture, clock_.Pause(microseconds));
  }
  void Beep();

  // The sound up to the end of the last frame, and the file closed.
  bool Finish();

  const VideoClock& Clock() const { return clock_; }
  // Whether the run has passed the end of the part.
  bool Done() const { return part_.end >= 0 && clock_.Frames() >= part_.end; }
  // The frames in the video so far, and their time.
  std::int64_t FramesShown() const { return file_ ? file_->FramesWritten() : 0; }
  double SecondsShown() const {
    return VideoClock::Seconds(VideoClock::StartOfFrame(FramesShown()));
  }
  // What went wrong, in one line; whether the file was created before it.
  const std::string& Failure() const { return file_ ? file_->Failure() : failure_; }
  bool Created() const { return file_ && file_->Created(); }

 private:
  bool Show(const VideoPicture& picture, int frames);
  // The sound up to the moment, within the part.
  bool AddSoundUpTo(std::int64_t ticks);

  VideoSettings settings_;
  VideoPart part_;
  std::unique_ptr<VideoOutput> file_;
  std::string failure_;  // without an output
  VideoClock clock_;
  BeepTrack sound_;
  VideoPicture painted_;  // the picture of the last frame written
  bool anyPainted_ = false;
  std::vector<std::int16_t> samples_;
};

}  // namespace quorvane
