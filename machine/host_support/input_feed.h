#pragma once

#include <vector>

#include "machine/clock.h"
#include "machine/key_stroke.h"
#include "machine/screen.h"

namespace quorvane {

// Keys and clock readings that come from a written run (a script, a
// recording) instead of a person at the platform's keyboard. The screen is
// handed over so that the run can look at it (a script's snapshots).
class InputFeed {
 public:
  struct PollOutcome {
    std::vector<KeyStroke> keys;  // the keys that arrive at this poll, oldest first
    bool ended = false;           // the run has ended at this poll: no more keys will come
  };

  virtual ~InputFeed() = default;

  // One keyboard poll.
  virtual PollOutcome Poll(const Screen& screen) = 0;

  // The next clock reading.
  virtual TimeOfDay ReadTimeOfDay(const Screen& screen) = 0;
};

}  // namespace quorvane
