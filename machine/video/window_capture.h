#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "machine/host_support/run_capture.h"
#include "machine/host_support/screenshot_names.h"
#include "machine/video/live_capture.h"
#include "machine/video/video_clock.h"

namespace quorvane {

// The window's capture, as a video file beside the run's keys: Ctrl+Alt+F5 (or Shift+PrintScreen)
// starts it at the next poll and stops it at the poll after the next press. Its video shows what a
// render of the run's recording shows from that poll on, but for the waits for a key: the window
// looks for a key every quarter of a second, a poll at each look, and the capture holds the wait at
// its real length where the render holds only the looks' polls. Its failures are told without
// stopping play.
class WindowCapture final : public RunCapture {
 public:
  // runSoFar, if given, gives the run's recording up to the moment, which goes
  // beside the video as quorvane-NNNN.script; the videos go into folder (""
  // or ".": the current folder).
  explicit WindowCapture(std::function<std::string()> runSoFar, const std::string& folder = "")
      : runSoFar_(std::move(runSoFar)),
        names_{[](const std::string& name) {
                 return std::filesystem::exists(name) ||
                        std::filesystem::exists(ScriptBeside(name));
               },
               ".mp4", folder} {}
  ~WindowCapture() override { Stop(); }

  void Toggle() override;
  void Poll(const Screen& screen) override;
  void Pause(const Screen& screen, int microseconds) override;
  void Wait(const Screen& screen, int microseconds) override;
  void Beep() override;
  void Stop() override;

 private:
  bool Running();
  void Start();
  static std::string ScriptBeside(const std::string& video);
  bool WriteScript(const std::string& path);

  std::function<std::string()> runSoFar_;
  LiveCapture capture_;
  VideoClock clock_;  // the run's, as its render counts it
  std::int64_t firstFrame_ = 0;
  std::int64_t owed_ = 0;  // microseconds of waits held as a frame but not yet waited
  std::string name_;
  ScreenshotNames names_;
};

}  // namespace quorvane
