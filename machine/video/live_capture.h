#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "machine/screen.h"
#include "machine/video/video_picture.h"
#include "machine/video/video_recorder.h"

namespace quorvane {

// A video of a run made while it plays, as a render of its recording would
// make it: the program's thread hands over the screen at every poll and
// pause and every beep, and a thread of its own paints and encodes them, so
// that play never waits for the encoder. The program's thread only copies a
// picture that has changed.
//
// Should the encoder fall far behind, pictures that come meanwhile repeat
// the last one taken instead of queueing without end; the count is kept.
class LiveCapture {
 public:
  // Pictures waiting for the encoder at most: about 20 MB, seconds of play.
  static constexpr std::size_t kMostWaitingPictures = 300;

  LiveCapture() = default;
  ~LiveCapture();
  LiveCapture(const LiveCapture&) = delete;
  LiveCapture& operator=(const LiveCapture&) = delete;

  // Creates the file and starts the encoder's thread; false with Failure()
  // when the file cannot be made.
  bool Start(const std::string& path, const VideoSettings& settings);
  bool Running() const { return thread_.joinable(); }

  void Poll(const Screen& screen);
  void Pause(const Screen& screen, int microseconds);
  void Beep();

  // Whether the encoder has failed (a full disk): the capture is over then,
  // and Stop gives the failure.
  bool Failed() const;

  // Encodes what is still waiting, closes the file and ends the thread;
  // false with Failure() when the file could not be written.
  bool Stop();

  const std::string& Failure() const { return failure_; }
  std::int64_t Frames() const { return frames_; }
  double Seconds() const { return seconds_; }
  std::int64_t RepeatedPictures() const { return repeated_; }

 private:
  struct Event {
    enum class Kind { kPoll, kPause, kBeep } kind;
    std::shared_ptr<const VideoPicture> picture;
    int microseconds = 0;
  };

  void Hand(Event::Kind kind, const Screen* screen, int microseconds);
  void Encode();

  std::unique_ptr<VideoRecorder> recorder_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<Event> events_;
  // The pictures in the events waiting, each counted once.
  std::atomic<std::size_t> picturesWaiting_{0};
  bool stopping_ = false;
  bool failed_ = false;
  // The program thread's: the last picture handed over.
  std::shared_ptr<const VideoPicture> last_;
  std::int64_t repeated_ = 0;
  // After Stop.
  std::string failure_;
  std::int64_t frames_ = 0;
  double seconds_ = 0;
};

}  // namespace quorvane
