// Plays frames through the windowed host the way the game does (one keyboard
// poll per frame, something on the screen moving every frame) and reports:
// the interval between frames (median, 99th percentile), the process's CPU
// use, and the time from a key press, sent through the X server, to the moment
// the window's pixels show its effect.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "machine/host_support/picture_filter.h"
#include "machine/screen.h"
#include "machine/sdl/sdl_host.h"
#include "machine/type_ahead.h"

namespace {

using Clock = std::chrono::steady_clock;
using quorvane::kScreenWidth;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Window FindWindow(Display* display, Window parent, const char* title) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
    if (found == 0) found = FindWindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Presses x through the X server now and then, and times how long the window
// takes to show the marker that the frame loop flips on every key.
class LatencyProbe {
 public:
  void Start() {
    thread_ = std::thread([this] { Run(); });
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  const std::vector<double>& Latencies() const { return latencies_; }

 private:
  void Run() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    Window window = 0;
    while (!stop_ && (window = FindWindow(display, DefaultRootWindow(display), "Quorvane")) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const KeyCode x = XKeysymToKeycode(display, XK_x);
    unsigned long before = Sample(display, window);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> gap(80'000, 120'000);
    while (!stop_) {
      const Clock::time_point pressed = Clock::now();
      XTestFakeKeyEvent(display, x, True, CurrentTime);
      XTestFakeKeyEvent(display, x, False, CurrentTime);
      XFlush(display);
      unsigned long now = before;
      while (!stop_ && now == before && Clock::now() - pressed < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        now = Sample(display, window);
      }
      if (now != before) latencies_.push_back(Milliseconds(Clock::now() - pressed));
      before = now;
      // Irregular gaps, so that presses fall at every point of a frame.
      std::this_thread::sleep_for(std::chrono::microseconds(gap(random)));
    }
    XCloseDisplay(display);
  }

  // The window pixel in the middle of the marker, at the window's centre.
  static unsigned long Sample(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
  }

  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<double> latencies_;
};

}  // namespace

int main(int argc, char** argv) {
  int frames = 1500;
  int latencyFrames = 1000;
  quorvane::WindowOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--frames") frames = std::atoi(argv[i + 1]);
    if (name == "--latency-frames") latencyFrames = std::atoi(argv[i + 1]);
    if (name == "--fps") options.framesPerSecond = std::atof(argv[i + 1]);
    if (name == "--filter") {
      options.filter = quorvane::PictureFilterNamed(argv[i + 1]).value_or(options.filter);
    }
  }

  quorvane::Screen screen;
  const auto host = quorvane::MakeSdlHost(options);
  host->AttachScreen(screen);
  quorvane::EnterGraphicsMode(screen);
  host->EnterGraphicsMode();

  // Frames of play with something moving, as when bombs are on the screen.
  std::uint8_t marker = 4;
  int frame = 0;
  auto playFrame = [&] {
    const auto column = static_cast<std::int16_t>(frame % kScreenWidth);
    quorvane::DrawLine(screen, column, 0, column, 40, static_cast<std::int16_t>(frame & 0xFF));
    ++frame;
    for (std::size_t keys = host->PollKeyboard(false).size(); keys > 0; --keys) {
      marker = marker == 4 ? 2 : 4;
    }
    quorvane::FillBox(screen, 150, 90, 169, 109, marker);
  };

  // First pacing and processor time, with no key pressed.
  std::vector<Clock::time_point> frameStarts;
  const double cpuBefore = CpuSeconds();
  for (int i = 0; i <= frames; ++i) {
    playFrame();
    frameStarts.push_back(Clock::now());
  }
  const double cpuUsed = CpuSeconds() - cpuBefore;

  // Then the way from a key to the picture, while the frames go on.
  LatencyProbe latency;
  latency.Start();
  for (int i = 0; i < latencyFrames; ++i) playFrame();
  latency.Stop();
  host->RestoreStartupDisplay();

  std::vector<double> intervals;
  for (std::size_t i = 1; i < frameStarts.size(); ++i) {
    intervals.push_back(Milliseconds(frameStarts[i] - frameStarts[i - 1]));
  }
  const double wall = Milliseconds(frameStarts.back() - frameStarts.front()) / 1000;
  std::printf("frames %zu over %.2f s: %.3f per second\n", intervals.size(), wall,
              static_cast<double>(intervals.size()) / wall);
  std::printf("frame interval: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
              Percentile(intervals, 0.5), Percentile(intervals, 0.99),
              *std::max_element(intervals.begin(), intervals.end()));
  std::printf("CPU: %.1f %% of one core\n", 100 * cpuUsed / wall);
  std::printf("key to picture (%zu presses): median %.1f ms, 99th percentile %.1f ms\n",
              latency.Latencies().size(), Percentile(latency.Latencies(), 0.5),
              Percentile(latency.Latencies(), 0.99));
  return 0;
}
