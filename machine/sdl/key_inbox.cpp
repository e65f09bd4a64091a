/*
 * Passes keys and two requests from the window's thread to the program, all guarded by one mutex.
 * Writers notify once the lock is released, so a woken waiter need not block on it. A close
 * request stays set for good, while a capture request is cleared by reading it.
 */
#include "machine/sdl/key_inbox.h"

#include <utility>

namespace quorvane {

void KeyInbox::Put(const HostKey& key) {
  {
    const std::lock_guard lock(mutex_);
    // The newest key is the one dropped; a waiter needs no notice, as keys are already queued.
    if (keys_.size() == kMostKeys) return;
    keys_.push_back(key);
  }
  changed_.notify_all();
}

void KeyInbox::RequestClose() {
  {
    const std::lock_guard lock(mutex_);
    closeRequested_ = true;
  }
  changed_.notify_all();
}

void KeyInbox::RequestCapture() {
  {
    const std::lock_guard lock(mutex_);
    captureRequested_ = true;
  }
  changed_.notify_all();
}

std::vector<HostKey> KeyInbox::TakeAll() {
  const std::lock_guard lock(mutex_);
  std::vector<HostKey> keys(keys_.begin(), keys_.end());
  keys_.clear();
  return keys;
}

bool KeyInbox::CloseRequested() const {
  const std::lock_guard lock(mutex_);
  return closeRequested_;
}

bool KeyInbox::TakeCaptureRequest() {
  const std::lock_guard lock(mutex_);
  return std::exchange(captureRequested_, false);
}

void KeyInbox::WaitForKey(std::chrono::steady_clock::duration timeout) {
  std::unique_lock lock(mutex_);
  // Tested before sleeping too, so a key already queued returns at once.
  changed_.wait_for(lock, timeout,
                    [this] { return !keys_.empty() || closeRequested_ || captureRequested_; });
}

void KeyInbox::WaitForClose(std::chrono::steady_clock::duration timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [this] { return closeRequested_; });
}

}  // namespace quorvane
