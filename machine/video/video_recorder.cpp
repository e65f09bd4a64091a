/*
 * Turns the clock's advances into frames and sound for one video output. Poll and Pause move the
 * clock before Show runs; Show writes or repeats the frames inside the part, then draws the sound
 * up to the clock's ticks. Open has to succeed first, since frames and sound go through file_.
 */
#include "machine/video/video_recorder.h"

#include <algorithm>

#include "machine/printable_text.h"
#include "machine/video/video_module.h"

namespace quorvane {

VideoRecorder::VideoRecorder(const VideoSettings& settings, VideoPart part)
    : settings_(settings), part_(part), sound_(settings.samplesPerSecond) {}

bool VideoRecorder::Open(const std::string& path) {
  std::string reason;
  file_ = MakeVideoOutput(settings_.format, reason);
  if (!file_) {
    failure_ = "cannot make the video " + PrintableText(path) + ": " + reason;
    return false;
  }
  return file_->Open(path, settings_);
}

bool VideoRecorder::AddSoundUpTo(std::int64_t ticks) {
  if (part_.end >= 0) ticks = std::min(ticks, VideoClock::StartOfFrame(part_.end));
  const int rate = sound_.SamplesPerSecond();
  const std::int64_t end = VideoClock::SampleAt(ticks, rate);
  // Past the part's end the clamped moment stops moving, so later calls add nothing.
  if (end <= sound_.Taken()) return true;
  const std::int64_t taken = sound_.Taken();
  samples_.clear();
  sound_.Take(end, samples_);
  // The sound before the part's first frame is left out.
  const std::int64_t first = VideoClock::SampleAt(VideoClock::StartOfFrame(part_.first), rate);
  // With 100 samples taken before, 400 new ones and the part starting at sample 250, 150 are
  // skipped.
  const auto skipped = static_cast<std::size_t>(
      std::clamp<std::int64_t>(first - taken, 0, static_cast<std::int64_t>(samples_.size())));
  return file_->AddSound(samples_.data() + skipped, samples_.size() - skipped);
}

void VideoRecorder::Beep() {
  // The sound before the beep is settled first, so that its tone starts at
  // the moment itself.
  AddSoundUpTo(clock_.Ticks());
  sound_.Beep(VideoClock::SampleAt(clock_.Ticks(), sound_.SamplesPerSecond()));
}

bool VideoRecorder::Show(const VideoPicture& picture, int frames) {
  // The clock has already advanced: at 10 frames counted with 3 of them new, these are 7, 8 and 9.
  const std::int64_t first = clock_.Frames() - frames;
  for (int i = 0; i < frames; ++i) {
    if (!part_.Holds(first + i)) continue;
    // The flag covers the first frame written, which has none before it to repeat.
    if (anyPainted_ && picture == painted_) {
      if (!file_->RepeatFrame()) return false;
      continue;
    }
    painted_ = picture;
    anyPainted_ = true;
    if (!file_->AddFrame(picture)) return false;
  }
  return AddSoundUpTo(clock_.Ticks());
}

bool VideoRecorder::Finish() {
  if (!AddSoundUpTo(VideoClock::StartOfFrame(clock_.Frames()))) return false;
  return file_->Close();
}

}  // namespace quorvane
