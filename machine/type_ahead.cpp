/*
 * A ring buffer: the keys waiting are the count_ entries from first_ on, wrapping at kCapacity, so
 * no key is ever moved.
 */
#include "machine/type_ahead.h"

namespace quorvane {

bool TypeAhead::Push(KeyStroke key) {
  if (count_ == kCapacity) return false;
  keys_[(first_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

std::optional<KeyStroke> TypeAhead::Pop() {
  if (count_ == 0) return std::nullopt;
  const KeyStroke key = keys_[first_];
  first_ = (first_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace quorvane
