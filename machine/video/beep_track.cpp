/*
 * Renders beeps as samples on demand: Beep only notes where the tone starts, and Take moves
 * forward from the last sample handed out, writing tone or silence. Only the latest start is kept,
 * so take the samples before a new beep first, or the tone still sounding there is lost.
 */
#include "machine/video/beep_track.h"

#include <algorithm>

#include "machine/host_support/beep_tone.h"

namespace quorvane {

BeepTrack::BeepTrack(int samplesPerSecond)
    : samplesPerSecond_(samplesPerSecond), tone_(BeepTone(samplesPerSecond)) {}

void BeepTrack::Beep(std::int64_t sample) {
  // With 1000 samples taken, a beep at 900 starts at 1000 and keeps its beginning.
  toneStart_ = std::max(sample, taken_);
}

void BeepTrack::Take(std::int64_t end, std::vector<std::int16_t>& out) {
  if (end <= taken_) return;
  const auto length = static_cast<std::int64_t>(tone_.size());
  out.reserve(out.size() + static_cast<std::size_t>(end - taken_));
  for (std::int64_t at = taken_; at < end; ++at) {
    const std::int64_t intoTone = at - toneStart_;
    // Without the first test, the initial -1 would sound the tone from its second sample at sample
    // 0.
    const bool sounding = toneStart_ >= 0 && intoTone >= 0 && intoTone < length;
    out.push_back(sounding ? tone_[static_cast<std::size_t>(intoTone)] : 0);
  }
  taken_ = end;
}

}  // namespace quorvane
