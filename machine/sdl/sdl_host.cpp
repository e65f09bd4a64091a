/*
 * Runs the program's input, picture, sound and pauses on the terminal until EnterGraphicsMode
 * creates the window, and through the window from then on. Whether window_ is null decides the
 * path in each call. In the window, a poll shows the screen, feeds the capture, sleeps to the next
 * frame and then collects keys. Polls, waits and pauses finish by checking for a close request or
 * termination signal, which restores the display and throws ProgramEnd.
 */
#include "machine/sdl/sdl_host.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "machine/host_support/frame_pacer.h"
#include "machine/host_support/run_status.h"
#include "machine/host_support/screenshot_names.h"
#include "machine/host_support/termination.h"
#include "machine/input/play_controls.h"
#include "machine/program_end.h"
#include "machine/sdl/terminal_keyboard.h"
#include "machine/sdl/window.h"

namespace quorvane {
namespace {

// How long one wait for a key sleeps at most before the program looks again.
constexpr std::chrono::milliseconds kKeyWaitSlice{250};

class SdlHost final : public Host {
 public:
  SdlHost(const WindowOptions& options, const PlayerSettings& settings)
      : options_(options),
        settings_(settings),
        controls_(settings),
        pacer_(options.framesPerSecond) {}

  // Only the address is kept: the screen must be attached before the first poll, wait or pause in
  // the window, and must outlive their use of it.
  void AttachScreen(const Screen& screen) override { screen_ = &screen; }

  void WriteStartupText(std::string_view text) override {
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }

  void EnterGraphicsMode() override {
    if (window_) return;
    terminal_.Restore();
    try {
      // If the constructor throws, window_ stays null.
      window_ = std::make_unique<Window>(options_, settings_);
    } catch (const std::runtime_error& failure) {
      std::fprintf(stderr, "quorvane: cannot open the window: %s\n", failure.what());
      throw ProgramEnd{kNoWindowStatus};
    }
  }

  void ReadKeysFor(KeyReader reader) override { reader_ = reader; }

  std::vector<KeyStroke> PollKeyboard(bool /*keysWaiting*/) override {
    if (!window_) {
      EndIfAsked();
      return terminal_.Read();
    }
    pollStarted_ = std::chrono::steady_clock::now();
    window_->Show(*screen_);
    if (window_->Keys().TakeCaptureRequest()) ToggleCapture();
    if (options_.capture) options_.capture->Poll(*screen_);
    std::this_thread::sleep_until(pacer_.NextFrame(FramePacer::Clock::now()));
    // Taken after the sleep, so that keys pressed during the frame's wait belong to this poll and
    // not the next.
    std::vector<KeyStroke> keys = controls_.StrokesFor(reader_, window_->Keys().TakeAll());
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
    // Leaves the keys in the inbox for the next PollKeyboard. The bounded slice lets a termination
    // signal be noticed within about 250 ms even when no key comes.
    window_->Keys().WaitForKey(kKeyWaitSlice);
    if (options_.capture) {
      // From the poll before, which may have started the capture: the time
      // the encoder took to start is a part of the wait as well.
      const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now() - pollStarted_);
      options_.capture->Wait(*screen_, static_cast<int>(waited.count()));
    }
    EndIfAsked();
    pacer_.Restart();
  }

  TimeOfDay ReadTimeOfDay() override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // Nanoseconds become whole hundredths, rounded down: 987,654,321 gives 98.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000)};
  }

  void Beep() override {
    if (window_) {
      window_->Beep();
      if (options_.capture) options_.capture->Beep();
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
    if (options_.capture) options_.capture->Pause(*screen_, microseconds);
    // Keys pressed meanwhile stay queued and do not shorten the pause; a close request does.
    window_->Keys().WaitForClose(length);
    EndIfAsked();
  }

  void RestoreStartupDisplay() override {
    if (options_.capture) options_.capture->Stop();
    window_.reset();
    terminal_.Restore();
  }

 private:
  void ToggleCapture() {
    if (options_.capture) {
      options_.capture->Toggle();
    } else if (!toldNoCapture_) {
      toldNoCapture_ = true;
      std::fprintf(stderr,
                   "quorvane: this program was built without videos, so it cannot capture\n");
    }
  }

  // The window's close button, or a signal asking the program to end, ends it
  // at once, as EndProgram does.
  void EndIfAsked() {
    // Read before the display is restored, because the inbox goes away with the window.
    const bool closed = window_ && window_->Keys().CloseRequested();
    if (!closed && !TerminationRequested()) return;
    RestoreStartupDisplay();
    throw ProgramEnd{0};
  }

  WindowOptions options_;
  PlayerSettings settings_;
  PlayControls controls_;
  KeyReader reader_ = KeyReader::kPrompt;
  const Screen* screen_ = nullptr;
  FramePacer pacer_;
  std::chrono::steady_clock::time_point pollStarted_;  // of the window's last poll
  TerminalKeyboard terminal_;
  bool toldNoCapture_ = false;
  // Declared last, so it is destroyed first, before the terminal keyboard and the options.
  std::unique_ptr<Window> window_;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const WindowOptions& options, const PlayerSettings& settings) {
  return std::make_unique<SdlHost>(options, settings);
}

}  // namespace quorvane
