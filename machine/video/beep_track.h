#pragma once

#include <cstdint>
#include <vector>

namespace quorvane {

// The sound track of a video: silence, and the beep (machine/host_kit/
// beep_tone.h) from every moment at which the machine beeped. A beep during
// a beep starts the tone again, as in the window.
class BeepTrack {
 public:
  explicit BeepTrack(int samplesPerSecond);

  int SamplesPerSecond() const { return samplesPerSecond_; }

  // A beep whose tone starts at the given sample; one before the samples
  // already taken starts at the first sample not yet taken.
  void Beep(std::int64_t sample);

  // Appends the samples from the first not yet taken up to `end` (not
  // included) to `out`.
  void Take(std::int64_t end, std::vector<std::int16_t>& out);

  // The samples taken so far.
  std::int64_t Taken() const { return taken_; }

 private:
  int samplesPerSecond_;
  std::vector<std::int16_t> tone_;
  std::int64_t taken_ = 0;
  std::int64_t toneStart_ = -1;  // where the latest tone starts; -1 before the first beep
};

}  // namespace quorvane
