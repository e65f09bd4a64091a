#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "machine/host_support/window_options.h"
#include "machine/input/player_settings.h"
#include "machine/screen.h"
#include "machine/sdl/key_inbox.h"
#include "machine/sdl/picture.h"

namespace quorvane {

// The game's window. A thread of its own owns everything SDL: the window, its
// events, the drawing and the sound. So presenting in step with the
// monitor's refresh never holds the program up, and the window keeps
// answering (resizes, key repeat, the close button) while the program
// computes. The program's thread hands over pictures and takes keys; its one
// call into SDL is SDL_PushEvent, which SDL allows from any thread, to wake
// the window's thread.
class Window {
 public:
  // Opens the window and waits until it shows; throws std::runtime_error with
  // SDL's reason when it cannot.
  Window(const WindowOptions& options, const PlayerSettings& settings);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  // Closes the window.
  ~Window();

  // The window shows this picture from its next refresh on.
  void Show(const Screen& screen);
  void Beep();
  KeyInbox& Keys() { return keys_; }

 private:
  class Thread;

  void Wake();

  KeyInbox keys_;
  std::mutex pictureMutex_;
  Picture posted_;      // the newest picture, for the window's thread
  bool fresh_ = false;  // posted_ not yet taken
  Picture lastShown_;   // the program thread's copy, to post only changes
  std::atomic<bool> beepRequested_{false};
  std::atomic<bool> closing_{false};
  std::uint32_t wakeEvent_ = 0;
  // A wake-up is an X event sent to the window: none may be sent once the
  // window's thread has started to take the window down.
  std::mutex wakeMutex_;
  bool windowGoing_ = false;
  std::thread thread_;
};

}  // namespace quorvane
