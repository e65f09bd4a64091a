#include "machine/host_kit/recording_host.h"

#include <algorithm>
#include <sstream>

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
  Write(script_, current_, pollsInWait_);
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
  Write(script_, current_, pollsInWait_);
  current_ = Stretch{};
  WriteWait(script_, pollsInWait_);
  script_.flush();
}

std::string RecordingHost::PendingLines() const {
  std::ostringstream lines;
  int pollsInWait = pollsInWait_;
  Write(lines, current_, pollsInWait);
  WriteWait(lines, pollsInWait);
  return lines.str();
}

// A poll's keys and readings are queued when the player reaches them at that
// poll, before the readings are taken; the poll's wait follows them.
void RecordingHost::Write(std::ostream& out, const Stretch& stretch, int& pollsInWait) {
  if (!stretch.keys.empty() || !stretch.readings.empty()) WriteWait(out, pollsInWait);
  if (!stretch.keys.empty()) {
    out << "key";
    for (KeyStroke key : stretch.keys) out << ' ' << NameOfKey(key);
    out << '\n';
  }
  const std::size_t count = stretch.readings.size();
  for (std::size_t first = 0; first < count; first += kReadingsPerLine) {
    out << "readings";
    for (std::size_t i = first; i < count && i < first + kReadingsPerLine; ++i) {
      out << ' ' << ClockText(stretch.readings[i]);
    }
    out << '\n';
  }
  if (stretch.afterPoll) ++pollsInWait;
}

void RecordingHost::WriteWait(std::ostream& out, int& pollsInWait) {
  if (pollsInWait == 0) return;
  out << "wait";
  if (pollsInWait > 1) out << ' ' << pollsInWait;
  out << '\n';
  pollsInWait = 0;
}

}  // namespace quorvane
