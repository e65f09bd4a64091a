#pragma once

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "machine/host_kit/script.h"
#include "machine/host_kit/script_source.h"
#include "machine/host_support/input_feed.h"
#include "machine/key_stroke.h"
#include "machine/screen.h"

namespace quorvane {

// Plays a script to a host. The script starts at the machine's first request
// (a keyboard poll or a clock reading) and runs to its first wait; after that
// it goes on only at keyboard polls: before each poll it runs on until it
// reaches a wait or its end. A wait of N lets N polls happen, the first of them
// the poll at which it is reached. Keys that the script queues arrive at the
// next poll.
class ScriptPlayer final : public InputFeed {
 public:
  // Snapshots go to snapDirectory/NAME.png; problems are told on diagnostics.
  // The source outlives the player.
  ScriptPlayer(ScriptSource& commands, std::string snapDirectory, std::ostream& diagnostics);
  ScriptPlayer(std::vector<ScriptCommand> commands, std::string snapDirectory,
               std::ostream& diagnostics);

  // One keyboard poll; it has ended the script when no wait lets it happen. A
  // snapshot that cannot be written stops the run.
  PollOutcome Poll(const Screen& screen) override;

  // The next queued reading, else the clock, which then steps on.
  TimeOfDay ReadTimeOfDay(const Screen& screen) override;

 private:
  void GoOn(const Screen& screen);
  void Run(const Screen& screen, const ScriptCommand& command);
  // A snap line: script_snapshot.cpp writes a PNG file, script_snapshot_page.cpp
  // (the browser page, which has no folder to write to) tells and goes on.
  void TakeSnapshot(const Screen& screen, const std::string& name);

  std::unique_ptr<ScriptSource> owned_;  // the commands, when they were given as a list
  ScriptSource& commands_;
  bool ended_ = false;  // the commands have run out
  bool started_ = false;
  int pollsToLet_ = 0;  // polls still to happen before the script goes on
  std::vector<KeyStroke> keysForNextPoll_;
  std::deque<TimeOfDay> readings_;
  int clock_ = 0;  // hundredths since midnight
  int clockStep_ = 0;
  std::string snapDirectory_;
  std::ostream& diagnostics_;
};

}  // namespace quorvane
