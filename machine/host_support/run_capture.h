#pragma once

#include "machine/screen.h"

namespace quorvane {

// Something that follows a run as a host plays it, such as a video capture of
// the window: the host tells it of every poll, pause and beep, and its capture
// key turns it on and off.
class RunCapture {
 public:
  virtual ~RunCapture() = default;

  // Starts a capture at this poll, or stops the one running.
  virtual void Toggle() = 0;
  virtual void Poll(const Screen& screen) = 0;
  virtual void Pause(const Screen& screen, int microseconds) = 0;
  // The run has waited for a key, showing the screen, this long since its
  // last poll began: a capture holds that poll and the wait together at
  // their real length, where a render of the run's recording holds only its
  // polls.
  virtual void Wait(const Screen& screen, int microseconds) = 0;
  virtual void Beep() = 0;
  // Ends a capture that is running; the run may go on.
  virtual void Stop() = 0;
};

}  // namespace quorvane
