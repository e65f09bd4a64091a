#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "machine/video/frame_painter.h"
#include "machine/video/video_format.h"

namespace quorvane {

struct VideoSettings {
  VideoFormat format;
  FrameSize size = FrameSize::OfScale(3);
  int samplesPerSecond = 48'000;
  // Threads for the video encoder: 1 keeps it to the caller's thread (and the
  // output the same from run to run); 0 lets the codec choose.
  int threads = 1;
};

// A video file being written through FFmpeg's libraries: frames at the
// display's rate (70086/1000 per second, each frame one period long) and a
// mono sound track. The file is written under a fresh name beside its place
// and renamed into it when it is closed, so it appears whole or not at all
// (machine/video/partial_file.h); the libraries write only to that file, so
// that a name is never taken as a URL. A name that is there and not a file (a
// folder, a FIFO, a device) is refused.
//
// The first thing that fails is kept as the failure, and everything after it
// does nothing: every call returns false from then on. A file never closed,
// or one that failed, is removed.
class VideoFile {
 public:
  VideoFile();
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  // Creates the file and opens the encoders.
  bool Open(const std::string& path, const VideoSettings& settings);
  // Whether Open created the file: a failure before it is one of the name
  // (refused), one after it one of writing.
  bool Created() const;

  // The next frame: Size().width x Size().height pixels 0x00RRGGBB, rows from
  // the top.
  bool AddFrame(const std::uint32_t* pixels);
  // The next frame, showing the same as the one before.
  bool RepeatFrame();
  // Sound that follows the sound given so far.
  bool AddSound(const std::int16_t* samples, std::size_t count);

  // Finishes the streams, completes the file and puts it in its place.
  bool Close();

  std::int64_t FramesWritten() const;
  // What went wrong, as "cannot write the video PATH: REASON".
  const std::string& Failure() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvane
