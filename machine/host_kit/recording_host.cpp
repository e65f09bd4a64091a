#include "machine/host_kit/recording_host.h"

#include <algorithm>

#include "machine/host_kit/clock_text.h"
#include "machine/host_kit/key_names.h"

namespace quorvane {
namespace {

constexpr std::size_t kReadingsPerLine = 8;

}  // namespace

RecordingHost::RecordingHost(Host& inner, std::ostream& script) : inner_(inner), script_(script) {
  script_ << "# A recorded run: the keys at each keyboard poll and every clock reading.\n";
}

std::vector<KeyStroke> RecordingHost::PollKeyboard(bool keysWaiting) {
  std::vector<KeyStroke> keys = inner_.PollKeyboard(keysWaiting);
  Write(current_);
  current_ = Stretch{true, keys, {}};
  return keys;
}

void RecordingHost::KeysDropped(int count) {
  // The type-ahead takes a poll's keys in order until it is full, so the
  // dropped ones are always the last.
  const auto kept = current_.keys.size() - std::min<std::size_t>(current_.keys.size(), count);
  current_.keys.resize(kept);
  inner_.KeysDropped(count);
}

TimeOfDay RecordingHost::ReadTimeOfDay() {
  const TimeOfDay time = inner_.ReadTimeOfDay();
  current_.readings.push_back(time);
  return time;
}

void RecordingHost::Finish() {
  if (!script_) return;  // a write has failed and stopped the run already
  Write(current_);
  current_ = Stretch{};
  WriteWait();
  script_.flush();
}

// A poll's keys and readings are queued when the player reaches them at that
// poll, before the readings are taken; the poll's wait follows them.
void RecordingHost::Write(const Stretch& stretch) {
  if (!stretch.keys.empty() || !stretch.readings.empty()) WriteWait();
  if (!stretch.keys.empty()) {
    script_ << "key";
    for (KeyStroke key : stretch.keys) script_ << ' ' << NameOfKey(key);
    script_ << '\n';
  }
  const std::size_t count = stretch.readings.size();
  for (std::size_t first = 0; first < count; first += kReadingsPerLine) {
    script_ << "readings";
    for (std::size_t i = first; i < count && i < first + kReadingsPerLine; ++i) {
      script_ << ' ' << ClockText(stretch.readings[i]);
    }
    script_ << '\n';
  }
  if (stretch.afterPoll) ++pollsInWait_;
}

void RecordingHost::WriteWait() {
  if (pollsInWait_ == 0) return;
  script_ << "wait";
  if (pollsInWait_ > 1) script_ << ' ' << pollsInWait_;
  script_ << '\n';
  pollsInWait_ = 0;
}

}  // namespace quorvane
