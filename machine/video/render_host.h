#pragma once

#include <ostream>
#include <string>

#include "machine/host.h"
#include "machine/host_kit/script_player.h"
#include "machine/video/render_progress.h"
#include "machine/video/video_clock.h"
#include "machine/video/video_picture.h"
#include "machine/video/video_recorder.h"

namespace quorvane {

// The host that renders a run to a video, without a window: a script gives
// the keys and the clock as in a headless run, and every keyboard poll and
// pause in the graphics mode goes into the video as the window would have
// shown it, with the beeps. No time passes meanwhile: the run goes as fast as
// the encoder.
//
// The run ends with status 0 where the script ends (a recording ends there),
// and when a signal asks it to end, so that what was rendered makes a whole
// file. A video that cannot be written ends it with kVideoFailedStatus, the
// reason told on diagnostics. Without a recorder nothing is written and the
// host only counts the frames, which a render shows as its whole.
class RenderHost : public Host {
 public:
  RenderHost(ScriptPlayer& player, VideoRecorder* recorder, RenderProgress* progress,
             std::ostream& diagnostics);

  // The frames and the time of the video so far.
  std::int64_t Frames() const { return Clock().Frames(); }
  double Seconds() const { return VideoClock::Seconds(Clock().Ticks()); }

  // What the run printed before its graphics, such as a picture it could not
  // read: kept, since a render has no terminal to show it on.
  const std::string& Printed() const { return printed_; }

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view text) override { printed_ += text; }
  void EnterGraphicsMode() override {}
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override;
  void Beep() override;
  void Pause(int microseconds) override;
  void RestoreStartupDisplay() override {}

 private:
  const VideoClock& Clock() const { return recorder_ ? recorder_->Clock() : clock_; }
  void Shown(bool written);
  const VideoPicture& Picture();

  ScriptPlayer& player_;
  VideoRecorder* recorder_;
  RenderProgress* progress_;
  std::ostream& diagnostics_;
  const Screen* screen_ = nullptr;
  VideoClock clock_;  // without a recorder
  VideoPicture picture_;
  std::string printed_;
};

}  // namespace quorvane
