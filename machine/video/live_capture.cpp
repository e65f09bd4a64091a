/*
 * Carries screens from the program's thread to an encoder thread through a queue guarded by a
 * mutex. Start opens the recorder and launches the thread, Hand queues events, Encode takes them
 * in order, and Stop lets the queue drain, joins and finishes the file. Between launch and join
 * only the encoder thread uses the recorder, so it has no lock of its own.
 */
#include "machine/video/live_capture.h"

namespace quorvane {

LiveCapture::~LiveCapture() {
  // Destroying a std::thread that is still joinable would terminate the program.
  if (Running()) Stop();
}

bool LiveCapture::Start(const std::string& path, const VideoSettings& settings) {
  failure_.clear();
  frames_ = 0;
  seconds_ = 0;
  repeated_ = 0;
  last_.reset();
  recorder_ = std::make_unique<VideoRecorder>(settings);
  if (!recorder_->Open(path)) {
    failure_ = recorder_->Failure();
    recorder_.reset();
    return false;
  }
  stopping_ = false;
  failed_ = false;
  thread_ = std::thread([this] { Encode(); });
  return true;
}

void LiveCapture::Poll(const Screen& screen) {
  Hand(Event::Kind::kPoll, &screen, 0);
}

void LiveCapture::Pause(const Screen& screen, int microseconds) {
  Hand(Event::Kind::kPause, &screen, microseconds);
}

void LiveCapture::Beep() {
  Hand(Event::Kind::kBeep, nullptr, 0);
}

void LiveCapture::Hand(Event::Kind kind, const Screen* screen, int microseconds) {
  if (!Running()) return;
  Event event{kind, nullptr, microseconds};
  bool fresh = false;
  if (screen != nullptr) {
    if (!last_ || !last_->Shows(*screen)) {
      // With 300 pictures waiting, a changed screen is shown as last_ instead; the very first is
      // taken regardless, having nothing to repeat.
      if (last_ && picturesWaiting_ >= kMostWaitingPictures) {
        ++repeated_;
      } else {
        auto picture = std::make_shared<VideoPicture>();
        picture->Take(*screen);
        last_ = std::move(picture);
        fresh = true;
      }
    }
    event.picture = last_;
  }
  {
    const std::lock_guard lock(mutex_);
    if (failed_) return;
    events_.push_back(std::move(event));
    if (fresh) ++picturesWaiting_;
  }
  waiting_.notify_one();
}

void LiveCapture::Encode() {
  std::shared_ptr<const VideoPicture> previous;
  for (;;) {
    Event event;
    {
      std::unique_lock lock(mutex_);
      waiting_.wait(lock, [this] { return stopping_ || !events_.empty(); });
      // A stop with events still queued goes on encoding; the thread leaves once none remain.
      if (events_.empty()) return;
      event = std::move(events_.front());
      events_.pop_front();
      // Events sharing a picture come in a row, so comparing pointers counts it once: polls
      // holding A, A, B take off 2. Holding A in previous also keeps its address from being reused
      // for B.
      if (event.picture && event.picture != previous) --picturesWaiting_;
    }
    if (event.picture) previous = event.picture;
    bool written = true;
    switch (event.kind) {
      case Event::Kind::kPoll:
        written = recorder_->Poll(*event.picture);
        break;
      case Event::Kind::kPause:
        written = recorder_->Pause(*event.picture, event.microseconds);
        break;
      case Event::Kind::kBeep:
        recorder_->Beep();
        break;
    }
    if (!written) {
      const std::lock_guard lock(mutex_);
      failed_ = true;
      // The thread ends here, so nothing would take these; Hand checks failed_ under the same lock
      // and adds no more.
      events_.clear();
      picturesWaiting_ = 0;
      return;
    }
  }
}

bool LiveCapture::Failed() const {
  const std::lock_guard lock(mutex_);
  return failed_;
}

bool LiveCapture::Stop() {
  if (!Running()) return false;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  waiting_.notify_one();
  thread_.join();
  // After the join no other thread writes failed_, so it is read without the lock.
  const bool written = !failed_ && recorder_->Finish();
  if (!written) failure_ = recorder_->Failure();
  frames_ = recorder_->Clock().Frames();
  seconds_ = VideoClock::Seconds(recorder_->Clock().Ticks());
  recorder_.reset();
  last_.reset();
  events_.clear();
  picturesWaiting_ = 0;
  return written;
}

}  // namespace quorvane
