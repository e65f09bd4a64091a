#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "machine/key_stroke.h"

namespace quorvane {

// The keyboard's type-ahead: 15 keys, oldest first. A key that finds it full
// is refused (the host beeps) and the keys already waiting stay.
class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 15;

  bool Push(KeyStroke key);
  std::optional<KeyStroke> Pop();
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  std::size_t Size() const { return count_; }

 private:
  std::array<KeyStroke, kCapacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace quorvane
