/*
 * Wraps another host and writes what passes through it as script lines. Empty polls and clock
 * readings are gathered into runs and written late; each kind is flushed before the other is added
 * to, which keeps the lines in the order of events. Finish must come last, or the gathered tail
 * never reaches the script.
 */
#include "machine/headless/recording_host.h"

#include "machine/headless/clock_text.h"
#include "machine/headless/key_names.h"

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
  // The keys that arrived are the ones behind those that were already waiting.
  TypeAhead arrived = typeAhead;
  // Pops from the copy, so the real type-ahead keeps its keys.
  for (std::size_t i = 0; i < waiting; ++i) arrived.Pop();

  WriteReadings();
  if (arrived.Empty()) {
    ++pollsInWait_;
    return;
  }
  WriteWait();
  script_ << "key";
  while (auto key = arrived.Pop()) script_ << ' ' << NameOfKey(*key);
  script_ << '\n';
  // The poll that brought the keys opens the next wait: two empty polls after it make 3, written
  // as "wait 3".
  pollsInWait_ = 1;
}

TimeOfDay RecordingHost::ReadTimeOfDay() {
  const TimeOfDay time = inner_.ReadTimeOfDay();
  WriteWait();
  readings_.push_back(time);
  if (readings_.size() == kReadingsPerLine) WriteReadings();
  return time;
}

void RecordingHost::Finish() {
  WriteReadings();
  WriteWait();
  script_.flush();
}

void RecordingHost::WriteWait() {
  if (pollsInWait_ == 0) return;
  script_ << "wait";
  if (pollsInWait_ > 1) script_ << ' ' << pollsInWait_;
  script_ << '\n';
  pollsInWait_ = 0;
}

void RecordingHost::WriteReadings() {
  if (readings_.empty()) return;
  script_ << "readings";
  for (const TimeOfDay& time : readings_) script_ << ' ' << ClockText(time);
  script_ << '\n';
  readings_.clear();
}

}  // namespace quorvane
