#include "machine/video/video_recorder.h"

namespace quorvane {

VideoRecorder::VideoRecorder(const VideoSettings& settings)
    : settings_(settings), sound_(settings.samplesPerSecond) {}

void VideoRecorder::Beep() {
  // The sound before the beep is settled first, so that its tone starts at
  // the moment itself.
  samples_.clear();
  sound_.Take(VideoClock::SampleAt(clock_.Ticks(), sound_.SamplesPerSecond()), samples_);
  file_.AddSound(samples_.data(), samples_.size());
  sound_.Beep(VideoClock::SampleAt(clock_.Ticks(), sound_.SamplesPerSecond()));
}

bool VideoRecorder::Show(const VideoPicture& picture, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (anyPainted_ && picture == painted_) {
      if (!file_.RepeatFrame()) return false;
      continue;
    }
    painted_ = picture;
    anyPainted_ = true;
    if (!file_.AddFrame(picture)) return false;
  }
  samples_.clear();
  sound_.Take(VideoClock::SampleAt(clock_.Ticks(), sound_.SamplesPerSecond()), samples_);
  return file_.AddSound(samples_.data(), samples_.size());
}

bool VideoRecorder::Finish() {
  samples_.clear();
  const std::int64_t end = VideoClock::StartOfFrame(clock_.Frames());
  sound_.Take(VideoClock::SampleAt(end, sound_.SamplesPerSecond()), samples_);
  if (!file_.AddSound(samples_.data(), samples_.size())) return false;
  return file_.Close();
}

}  // namespace quorvane
