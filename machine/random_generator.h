#pragma once

#include <cstdint>

namespace quorvane {

// The game's one source of chance: a 24-bit linear congruential generator,
// reseeded from the clock.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartState = 0x050000;

  // Bits 8 to 23 of the state take the exclusive or of the two upper 16-bit
  // words of the value's IEEE 754 double; bits 0 to 7 keep their value.
  void Reseed(double value);

  // The next value in [0, 1): state = state x 0xFD43FD + 0xC39EC3 modulo 2^24,
  // divided by 2^24.
  float NextRandom();

  std::uint32_t State() const { return state_; }

 private:
  std::uint32_t state_ = kStartState;
};

// The whole part of value x n: a number from 0 to n - 1.
int WholePart(float value, int n);

}  // namespace quorvane
