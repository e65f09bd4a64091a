/*
 * Runs script commands against the polls and clock readings that a host asks for. Poll lets GoOn
 * take commands until a wait or the end, then hands over the keys queued so far. Run only changes
 * the player's state or takes a snapshot, so queued keys, readings and the clock stay until a
 * request uses them.
 */
#include "machine/host_kit/script_player.h"

#include "machine/host_kit/clock_text.h"

namespace quorvane {

namespace {

// The commands of a script already parsed.
class CommandList final : public ScriptSource {
 public:
  explicit CommandList(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  std::optional<ScriptCommand> Next() override {
    if (next_ == commands_.size()) return std::nullopt;
    // The command is moved out, so the list can be played only once.
    return std::move(commands_[next_++]);
  }

 private:
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
};

}  // namespace

ScriptPlayer::ScriptPlayer(ScriptSource& commands, std::string snapDirectory,
                           std::ostream& diagnostics)
    : commands_(commands), snapDirectory_(std::move(snapDirectory)), diagnostics_(diagnostics) {}

// `owned_` has to stay declared before `commands_`: members are initialized in that order, and the
// reference binds to what `owned_` holds.
ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string snapDirectory,
                           std::ostream& diagnostics)
    : owned_(std::make_unique<CommandList>(std::move(commands))),
      commands_(*owned_),
      snapDirectory_(std::move(snapDirectory)),
      diagnostics_(diagnostics) {}

InputFeed::PollOutcome ScriptPlayer::Poll(const Screen& screen) {
  GoOn(screen);
  PollOutcome outcome;
  outcome.keys.swap(keysForNextPoll_);
  // With "wait 2" the poll that reaches it leaves 1, the next leaves 0, and the third runs the
  // script on. Keys queued after the last wait still go out with the poll that reports the end.
  if (pollsToLet_ > 0) {
    --pollsToLet_;
  } else {
    outcome.ended = true;
  }
  return outcome;
}

TimeOfDay ScriptPlayer::ReadTimeOfDay(const Screen& screen) {
  // A reading before any poll has to see the script's opening clock lines.
  if (!started_) GoOn(screen);
  if (!readings_.empty()) {
    const TimeOfDay reading = readings_.front();
    readings_.pop_front();
    return reading;
  }
  const TimeOfDay now = TimeOfDayAt(clock_);
  // Reducing the step first keeps the sum below two days, so a large step cannot overflow.
  clock_ = (clock_ + clockStep_ % kHundredthsPerDay) % kHundredthsPerDay;
  return now;
}

void ScriptPlayer::GoOn(const Screen& screen) {
  started_ = true;
  while (pollsToLet_ == 0 && !ended_) {
    const std::optional<ScriptCommand> command = commands_.Next();
    if (command) {
      Run(screen, *command);
    } else {
      ended_ = true;
    }
  }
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

}  // namespace quorvane
