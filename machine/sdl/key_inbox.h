#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "machine/key_stroke.h"
#include "machine/type_ahead.h"

namespace quorvane {

// Keys on their way from the window's thread to the program's type-ahead,
// and the window's close request. The inbox holds no more keys than the
// type-ahead can: a key that would not fit even into an empty one is refused.
class KeyInbox {
 public:
  // False when the key is refused.
  bool Put(KeyStroke key);
  void RequestClose();

  // Moves the keys that have arrived into the type-ahead, oldest first, and
  // returns how many of them found it full and were dropped.
  std::size_t MoveInto(TypeAhead& typeAhead);

  bool CloseRequested() const;

  // Sleeps until a key has arrived, the window asks to close, or the time is up.
  void WaitForKey(std::chrono::steady_clock::duration timeout);
  // Sleeps until the window asks to close or the time is up.
  void WaitForClose(std::chrono::steady_clock::duration timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<KeyStroke> keys_;
  bool closeRequested_ = false;
};

}  // namespace quorvane
