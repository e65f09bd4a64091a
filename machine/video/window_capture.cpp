#include "machine/video/window_capture.h"

#include <cstdio>
#include <fstream>

#include "machine/video/video_format.h"

namespace quorvane {

void WindowCapture::Toggle() {
  // Asks capture_ itself: Running() would stop a failed capture, and this same press could then
  // start another.
  if (capture_.Running()) {
    Stop();
  } else {
    Start();
  }
}

void WindowCapture::Poll(const Screen& screen) {
  clock_.Poll();
  if (!Running()) return;
  capture_.Poll(screen);
}

void WindowCapture::Pause(const Screen& screen, int microseconds) {
  clock_.Pause(microseconds);
  if (!Running()) return;
  capture_.Pause(screen, microseconds);
}

// Not a part of the run's render: its clock stands still. The poll the wait
// is counted from has shown a frame already, so the wait is held a frame
// shorter; what a wait shorter than a frame cannot give is taken from the next.
void WindowCapture::Wait(const Screen& screen, int microseconds) {
  if (!Running()) return;
  constexpr std::int64_t kFrameMicroseconds =
      VideoClock::kTicksPerFrame / VideoClock::kTicksPerMicrosecond;
  const std::int64_t held = microseconds - kFrameMicroseconds - owed_;
  owed_ = held < 0 ? -held : 0;
  capture_.Pause(screen, static_cast<int>(held > 0 ? held : 0));
}

void WindowCapture::Beep() {
  if (capture_.Running()) capture_.Beep();
}

void WindowCapture::Stop() {
  if (!capture_.Running()) return;
  const std::string script = ScriptBeside(name_);
  if (!capture_.Stop()) {
    std::fprintf(stderr, "quorvane: the capture failed: %s\n", capture_.Failure().c_str());
    return;
  }
  std::string saved = "quorvane: saved the capture as " + name_ + " (" +
                      std::to_string(capture_.Frames()) + " frames)";
  if (runSoFar_) {
    if (WriteScript(script)) {
      saved += " and the run's keys as " + script;
    } else {
      std::fprintf(stderr, "quorvane: cannot write %s\n", script.c_str());
    }
  }
  std::fprintf(stderr, "%s\n", saved.c_str());
}

// A failed encoder (a full disk) ends the capture at once.
bool WindowCapture::Running() {
  if (capture_.Running() && capture_.Failed()) Stop();
  return capture_.Running();
}

void WindowCapture::Start() {
  name_ = names_.Next();
  firstFrame_ = clock_.Frames();
  owed_ = 0;
  VideoSettings settings;
  settings.format = *ChooseVideoFormat(name_, "").format;
  if (!capture_.Start(name_, settings)) {
    std::fprintf(stderr, "quorvane: cannot capture: %s\n", capture_.Failure().c_str());
    return;
  }
  std::fprintf(stderr, "quorvane: capturing the window to %s; Ctrl+Alt+F5 stops it\n",
               name_.c_str());
}

// names_ uses this too, so a name counts as taken if either its video or its script exists.
std::string WindowCapture::ScriptBeside(const std::string& video) {
  return std::filesystem::path(video).replace_extension(".script").string();
}

bool WindowCapture::WriteScript(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  // Frames() is a count, so a capture begun at 100 and stopped at 160 shows frames 100 to 159.
  out << "# The keys of a run in the window, up to the end of its capture " << name_
      << ",\n# which shows frames " << firstFrame_ << " to " << clock_.Frames() - 1
      << " (counted from 0) of its render: quorvane --replay " << path << " --video FILE\n";
  out << runSoFar_();
  // Closing flushes the last of the text, so the state tested next covers that write as well as a
  // failed open.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace quorvane
