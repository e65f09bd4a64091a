#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/video/frame_painter.h"
#include "machine/video/video_format.h"
#include "machine/video/video_picture.h"

namespace quorvane {

struct VideoSettings {
  VideoFormat format;
  FrameSize size = FrameSize::OfScale(3);
  int samplesPerSecond = 48'000;
  // Threads for the video encoder: 1 keeps it to the caller's thread. The
  // output is the same from run to run for a given count.
  int threads = 1;
};

// Where the frames and the sound of a video go: a file of its format. Frames
// come at the display's rate (70086/1000 per second, each frame one period
// long), with a mono sound track. The file is written under a fresh name
// beside its place and renamed into it when it is closed, so it appears whole
// or not at all (machine/video/partial_file.h). A name that is there and not
// a file (a folder, a FIFO, a device) is refused.
//
// The first thing that fails is kept as the failure, and everything after it
// does nothing: every call returns false from then on. A file never closed,
// or one that failed, is removed.
class VideoOutput {
 public:
  virtual ~VideoOutput() = default;

  // Creates the file and opens the encoders.
  virtual bool Open(const std::string& path, const VideoSettings& settings) = 0;
  // Whether Open created the file: a failure before it is one of the name
  // (refused), one after it one of writing.
  virtual bool Created() const = 0;

  // The next frame, showing the picture.
  virtual bool AddFrame(const VideoPicture& picture) = 0;
  // The next frame, showing the same as the one before.
  virtual bool RepeatFrame() = 0;
  // Sound that follows the sound given so far.
  virtual bool AddSound(const std::int16_t* samples, std::size_t count) = 0;

  // Finishes the streams, completes the file and puts it in its place.
  virtual bool Close() = 0;

  virtual std::int64_t FramesWritten() const = 0;
  // What went wrong, as "cannot write the video PATH: REASON".
  virtual const std::string& Failure() const = 0;
};

}  // namespace quorvane
