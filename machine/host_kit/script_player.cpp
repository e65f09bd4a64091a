#include "machine/host_kit/script_player.h"

#include "machine/host_kit/clock_text.h"
#include "machine/host_kit/png_snapshot.h"
#include "machine/host_support/run_status.h"
#include "machine/program_end.h"

namespace quorvane {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string snapDirectory,
                           std::ostream& diagnostics)
    : commands_(std::move(commands)),
      snapDirectory_(std::move(snapDirectory)),
      diagnostics_(diagnostics) {}

InputFeed::PollOutcome ScriptPlayer::Poll(const Screen& screen) {
  GoOn(screen);
  PollOutcome outcome;
  outcome.keys.swap(keysForNextPoll_);
  if (pollsToLet_ > 0) {
    --pollsToLet_;
  } else {
    outcome.ended = true;
  }
  return outcome;
}

TimeOfDay ScriptPlayer::ReadTimeOfDay(const Screen& screen) {
  if (!started_) GoOn(screen);
  if (!readings_.empty()) {
    const TimeOfDay reading = readings_.front();
    readings_.pop_front();
    return reading;
  }
  const TimeOfDay now = TimeOfDayAt(clock_);
  clock_ = (clock_ + clockStep_ % kHundredthsPerDay) % kHundredthsPerDay;
  return now;
}

void ScriptPlayer::GoOn(const Screen& screen) {
  started_ = true;
  while (pollsToLet_ == 0 && next_ < commands_.size()) Run(screen, commands_[next_++]);
}

void ScriptPlayer::Run(const Screen& screen, const ScriptCommand& command) {
  if (const auto* set = std::get_if<command::SetClock>(&command)) {
    clock_ = HundredthsSinceMidnight(set->time);
  } else if (const auto* step = std::get_if<command::StepClock>(&command)) {
    clockStep_ = step->hundredths;
  } else if (const auto* wait = std::get_if<command::Wait>(&command)) {
    pollsToLet_ = wait->polls;
  } else if (const auto* queue = std::get_if<command::QueueKeys>(&command)) {
    keysForNextPoll_.insert(keysForNextPoll_.end(), queue->keys.begin(), queue->keys.end());
  } else if (const auto* snap = std::get_if<command::Snap>(&command)) {
    TakeSnapshot(screen, snap->name);
  } else if (const auto* readings = std::get_if<command::QueueReadings>(&command)) {
    readings_.insert(readings_.end(), readings->times.begin(), readings->times.end());
  }
}

void ScriptPlayer::TakeSnapshot(const Screen& screen, const std::string& name) {
  const std::string path = snapDirectory_ + "/" + name + ".png";
  if (!screen.graphicsMode) {
    diagnostics_ << "snap " << name << ": the start-up text screen is showing; " << path
                 << " not written\n";
    return;
  }
  std::string failure;
  if (!WritePngSnapshot(screen, path, failure)) {
    diagnostics_ << "snap " << name << ": " << failure << "\n";
    throw ProgramEnd{kSnapshotFailedStatus};
  }
}

}  // namespace quorvane
