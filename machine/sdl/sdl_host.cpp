#include "machine/sdl/sdl_host.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "machine/host_kit/frame_pacer.h"
#include "machine/host_kit/run_status.h"
#include "machine/host_kit/screenshot_names.h"
#include "machine/host_kit/termination.h"
#include "machine/program_end.h"
#include "machine/sdl/terminal_keyboard.h"
#include "machine/sdl/window.h"
#if QUORVANE_VIDEO
#include "machine/video/live_capture.h"
#include "machine/video/video_clock.h"
#include "machine/video/video_format.h"
#endif

namespace quorvane {
namespace {

// How long one wait for a key sleeps at most before the program looks again.
constexpr std::chrono::milliseconds kKeyWaitSlice{250};

// The window's capture: Ctrl+Alt+F5 (or Shift+PrintScreen) starts it at the next poll and stops it
// at the poll after the next press. Its video shows what a render of the
// run's recording shows from that poll on, and its failures are told without
// stopping play.
class WindowCapture {
 public:
  explicit WindowCapture(std::function<std::string()> runSoFar) : runSoFar_(std::move(runSoFar)) {}
  ~WindowCapture() { Stop(); }

#if QUORVANE_VIDEO
  void Toggle() {
    if (capture_.Running()) {
      Stop();
    } else {
      Start();
    }
  }
  void Poll(const Screen& screen) {
    clock_.Poll();
    if (!Running()) return;
    capture_.Poll(screen);
  }
  void Pause(const Screen& screen, int microseconds) {
    clock_.Pause(microseconds);
    if (!Running()) return;
    capture_.Pause(screen, microseconds);
  }
  void Beep() {
    if (capture_.Running()) capture_.Beep();
  }
  void Stop() {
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

 private:
  // A failed encoder (a full disk) ends the capture at once.
  bool Running() {
    if (capture_.Running() && capture_.Failed()) Stop();
    return capture_.Running();
  }

  void Start() {
    name_ = names_.Next();
    firstFrame_ = clock_.Frames();
    VideoSettings settings;
    settings.format = *ChooseVideoFormat(name_, "").format;
    if (!capture_.Start(name_, settings)) {
      std::fprintf(stderr, "quorvane: cannot capture: %s\n", capture_.Failure().c_str());
      return;
    }
    std::fprintf(stderr, "quorvane: capturing the window to %s; Ctrl+Alt+F5 stops it\n",
                 name_.c_str());
  }

  static std::string ScriptBeside(const std::string& video) {
    return std::filesystem::path(video).replace_extension(".script").string();
  }

  bool WriteScript(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "# The keys of a run in the window, up to the end of its capture " << name_
        << ",\n# which shows frames " << firstFrame_ << " to " << clock_.Frames() - 1
        << " (counted from 0) of its render: quorvane --replay " << path << " --video FILE\n";
    out << runSoFar_();
    out.close();
    return static_cast<bool>(out);
  }

  std::function<std::string()> runSoFar_;
  LiveCapture capture_;
  VideoClock clock_;  // the run's, as its render counts it
  std::int64_t firstFrame_ = 0;
  std::string name_;
  ScreenshotNames names_{[](const std::string& name) {
                           return std::filesystem::exists(name) ||
                                  std::filesystem::exists(ScriptBeside(name));
                         },
                         ".mp4"};
#else
  void Toggle() {
    if (told_) return;
    told_ = true;
    std::fprintf(stderr, "quorvane: this program was built without videos, so it cannot capture\n");
  }
  void Poll(const Screen&) {}
  void Pause(const Screen&, int) {}
  void Beep() {}
  void Stop() {}

 private:
  std::function<std::string()> runSoFar_;
  bool told_ = false;
#endif
};

class SdlHost final : public Host {
 public:
  SdlHost(const WindowOptions& options, std::function<std::string()> runSoFar)
      : options_(options), pacer_(options.framesPerSecond), capture_(std::move(runSoFar)) {}

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }

  void WriteStartupText(std::string_view text) override {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }

  void EnterGraphicsMode() override {
    if (window_) return;
    terminal_.Restore();
    try {
      window_ = std::make_unique<Window>(options_);
    } catch (const std::runtime_error& failure) {
      std::fprintf(stderr, "quorvane: cannot open the window: %s\n", failure.what());
      throw ProgramEnd{kNoWindowStatus};
    }
  }

  std::vector<KeyStroke> PollKeyboard(bool /*keysWaiting*/) override {
    if (!window_) {
      EndIfAsked();
      return terminal_.Read();
    }
    window_->Show(*screen_);
    if (window_->TakeCaptureRequest()) capture_.Toggle();
    capture_.Poll(*screen_);
    std::this_thread::sleep_until(pacer_.NextFrame(FramePacer::Clock::now()));
    std::vector<KeyStroke> keys = window_->Keys().TakeAll();
    EndIfAsked();
    return keys;
  }

  void AwaitKeyboard() override {
    if (!window_) {
      terminal_.Wait(kKeyWaitSlice);
      EndIfAsked();
      return;
    }
    window_->Show(*screen_);
    window_->Keys().WaitForKey(kKeyWaitSlice);
    EndIfAsked();
    pacer_.Restart();
  }

  TimeOfDay ReadTimeOfDay() override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000)};
  }

  void Beep() override {
    if (window_) {
      window_->Beep();
      capture_.Beep();
    } else {
      WriteStartupText("\a");
    }
  }

  void Pause(int microseconds) override {
    const auto length = std::chrono::microseconds(microseconds);
    if (!window_) {
      std::this_thread::sleep_for(length);
      EndIfAsked();
      return;
    }
    window_->Show(*screen_);
    capture_.Pause(*screen_, microseconds);
    window_->Keys().WaitForClose(length);
    EndIfAsked();
  }

  void RestoreStartupDisplay() override {
    capture_.Stop();
    window_.reset();
    terminal_.Restore();
  }

 private:
  // The window's close button, or a signal asking the program to end, ends it
  // at once, as EndProgram does.
  void EndIfAsked() {
    const bool closed = window_ && window_->Keys().CloseRequested();
    if (!closed && !TerminationRequested()) return;
    RestoreStartupDisplay();
    throw ProgramEnd{0};
  }

  WindowOptions options_;
  const Screen* screen_ = nullptr;
  FramePacer pacer_;
  TerminalKeyboard terminal_;
  WindowCapture capture_;
  std::unique_ptr<Window> window_;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const WindowOptions& options,
                                  std::function<std::string()> runSoFar) {
  return std::make_unique<SdlHost>(options, std::move(runSoFar));
}

}  // namespace quorvane
