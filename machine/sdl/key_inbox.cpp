#include "machine/sdl/key_inbox.h"

namespace quorvane {

bool KeyInbox::Put(KeyStroke key) {
  {
    const std::lock_guard lock(mutex_);
    if (keys_.size() == TypeAhead::kCapacity) return false;
    keys_.push_back(key);
  }
  changed_.notify_all();
  return true;
}

void KeyInbox::RequestClose() {
  {
    const std::lock_guard lock(mutex_);
    closeRequested_ = true;
  }
  changed_.notify_all();
}

std::size_t KeyInbox::MoveInto(TypeAhead& typeAhead) {
  const std::lock_guard lock(mutex_);
  std::size_t refused = 0;
  for (const KeyStroke key : keys_) {
    if (!typeAhead.Push(key)) ++refused;
  }
  keys_.clear();
  return refused;
}

bool KeyInbox::CloseRequested() const {
  const std::lock_guard lock(mutex_);
  return closeRequested_;
}

void KeyInbox::WaitForKey(std::chrono::steady_clock::duration timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [this] { return !keys_.empty() || closeRequested_; });
}

void KeyInbox::WaitForClose(std::chrono::steady_clock::duration timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [this] { return closeRequested_; });
}

}  // namespace quorvane
