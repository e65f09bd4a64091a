#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include <vector>

#include "machine/input/host_key.h"

namespace quorvane {

// Keys on their way from the window's thread to the program, the window's
// close request and its capture toggle. What the type-ahead keeps is the machine's business; the
// inbox only bounds its own memory, far above what anyone types between two polls.
class KeyInbox {
 public:
  static constexpr std::size_t kMostKeys = 256;

  // Past kMostKeys waiting keys a key is lost.
  void Put(const HostKey& key);
  void RequestClose();
  // Ctrl+Alt+F5: the program starts or stops the capture at its next poll.
  void RequestCapture();

  // The keys that have arrived, oldest first; the inbox is empty afterwards.
  std::vector<HostKey> TakeAll();

  bool CloseRequested() const;
  // Whether the capture was toggled since the last call.
  bool TakeCaptureRequest();

  // Sleeps until a key has arrived, the window asks to close, the capture is
  // toggled (so that a capture starts and stops when asked, not at the end of
  // a look for a key), or the time is up.
  void WaitForKey(std::chrono::steady_clock::duration timeout);
  // Sleeps until the window asks to close or the time is up.
  void WaitForClose(std::chrono::steady_clock::duration timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<HostKey> keys_;
  bool closeRequested_ = false;
  bool captureRequested_ = false;
};

}  // namespace quorvane
