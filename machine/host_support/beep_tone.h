#pragma once

#include <cstdint>
#include <vector>

namespace quorvane {

// The beep: a square wave of 800 Hz for a quarter of a second at an eighth of
// full scale, the same in the window's speaker and in a video's sound. A beep
// during a beep starts the tone again from its beginning.
inline constexpr int kBeepHertz = 800;
inline constexpr int kBeepMilliseconds = 250;
inline constexpr std::int16_t kBeepAmplitude = 4000;

// The samples of one whole beep at the given rate, as 16-bit signed levels:
// half periods of rate / 1600 samples (rounded down), high first.
inline std::vector<std::int16_t> BeepTone(int samplesPerSecond) {
  const int samples = samplesPerSecond * kBeepMilliseconds / 1000;
  const int halfPeriod = samplesPerSecond / (2 * kBeepHertz);
  std::vector<std::int16_t> tone(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    tone[static_cast<std::size_t>(i)] =
        (i / halfPeriod) % 2 == 0 ? kBeepAmplitude : -kBeepAmplitude;
  }
  return tone;
}

}  // namespace quorvane
