#include "machine/host_kit/recording_host.h"

#include "machine/host_kit/clock_text.h"
#include "machine/host_kit/key_names.h"

namespace quorvane {
namespace {

constexpr std::size_t kReadingsPerLine = 8;

}  // namespace

RecordingHost::RecordingHost(Host& inner, std::ostream& script) : inner_(inner), script_(script) {
  script_ << "# A recorded run: the keys at each keyboard poll and every clock reading.\n";
}

void RecordingHost::PollKeyboard(TypeAhead& typeAhead) {
  const std::size_t waiting = typeAhead.Size();
  inner_.PollKeyboard(typeAhead);
  Write(current_);
  current_ = Stretch{true, {}, {}};
  // The keys that arrived are the ones behind those that were already waiting.
  TypeAhead arrived = typeAhead;
  for (std::size_t i = 0; i < waiting; ++i) arrived.Pop();
  while (auto key = arrived.Pop()) current_.keys.push_back(*key);
}

TimeOfDay RecordingHost::ReadTimeOfDay() {
  const TimeOfDay time = inner_.ReadTimeOfDay();
  current_.readings.push_back(time);
  return time;
}

void RecordingHost::Finish() {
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
