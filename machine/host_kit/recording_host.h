#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "machine/host.h"

namespace quorvane {

// Wraps a host and writes what the run takes from outside as a script: the
// keys that reach the type-ahead at each keyboard poll and every clock
// reading. Each poll's lines hold its keys and the readings taken after it,
// then its wait; polls that bring nothing share one wait. Played back, the
// script gives the run the same keys at the same polls and the same clock
// values, so the run repeats exactly.
class RecordingHost : public Host {
 public:
  RecordingHost(Host& inner, std::ostream& script);

  // Writes what is still being gathered; the run may go on afterwards. Call it
  // when the run ends: what it has not written is not in the script.
  void Finish();

  // The lines that Finish would write now, without writing them: after what
  // the script holds already they make the run so far a whole script.
  std::string PendingLines() const;

  void AttachScreen(const Screen& screen) override { inner_.AttachScreen(screen); }
  void WriteStartupText(std::string_view text) override { inner_.WriteStartupText(text); }
  void EnterGraphicsMode() override { inner_.EnterGraphicsMode(); }
  // The keys are recorded as the reader took them.
  void ReadKeysFor(KeyReader reader) override { inner_.ReadKeysFor(reader); }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  // The dropped keys never reached the type-ahead: they are not part of the run.
  void KeysDropped(int count) override;
  void AwaitKeyboard() override { inner_.AwaitKeyboard(); }
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override { inner_.Beep(); }
  void Pause(int microseconds) override { inner_.Pause(microseconds); }
  void RestoreStartupDisplay() override { inner_.RestoreStartupDisplay(); }

 private:
  // What one poll brought and what was read after it, up to the next poll.
  // Readings before the first poll belong to no poll.
  struct Stretch {
    bool afterPoll = false;
    std::vector<KeyStroke> keys;
    std::vector<TimeOfDay> readings;
  };

  // Writes the stretch's lines to `out`, and the wait of the polls before it
  // when it has any; `pollsInWait` counts the polls whose wait is not written.
  static void Write(std::ostream& out, const Stretch& stretch, int& pollsInWait);
  static void WriteWait(std::ostream& out, int& pollsInWait);

  Host& inner_;
  std::ostream& script_;
  Stretch current_;
  int pollsInWait_ = 0;  // polls whose wait is not yet written
};

}  // namespace quorvane
