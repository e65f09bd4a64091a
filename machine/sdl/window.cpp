#include "machine/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

#include "machine/sdl/beeper.h"
#include "machine/sdl/display_colours.h"
#include "machine/sdl/picture_placement.h"
#include "machine/sdl/window_keyboard.h"

namespace quorvane {
namespace {

struct SdlSession {
  bool started = false;
  ~SdlSession() {
    if (started) SDL_Quit();
  }
};

struct DestroyWindow {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct DestroyRenderer {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct DestroyTexture {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

}  // namespace

// The window's thread: it alone touches SDL.
class Window::Thread final : public KeySink {
 public:
  Thread(Window& owner, const WindowOptions& options)
      : owner_(owner), options_(options), placement_{options.keepAspect, options.integerScale} {}

  // Empty when the window is up, else why it is not.
  std::string Open();
  void Run();

  void Stroke(KeyStroke stroke) override {
    if (!owner_.keys_.Put(stroke)) beeper_.Beep();
  }
  void ToggleFullscreen() override;
  void PrintScreen() override {}

 private:
  bool CreateTexture();
  void Handle(const SDL_Event& event);
  bool TakePicture();
  void Draw();
  int WaitMilliseconds() const;

  Window& owner_;
  WindowOptions options_;
  Placement placement_;
  SdlSession session_;
  std::unique_ptr<SDL_Window, DestroyWindow> window_;
  std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
  std::unique_ptr<SDL_Texture, DestroyTexture> texture_;
  Beeper beeper_;
  WindowKeyboard keyboard_{*this};
  Picture shown_;
  bool redraw_ = true;
};

std::string Window::Thread::Open() {
  // Keep the desktop's compositor on: with it and a presentation in step with
  // the refresh, the picture never tears.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  session_.started = true;

  const PixelSize frame = PictureFrame(placement_);
  const int scale = std::max(1, options_.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 frame.width * scale, frame.height * scale, flags));
  if (!window_) return SDL_GetError();
  SDL_SetWindowMinimumSize(window_.get(), frame.width, frame.height);
  if (options_.fullscreen) SDL_ShowCursor(SDL_DISABLE);

  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) return SDL_GetError();
  if (!CreateTexture()) return SDL_GetError();

  owner_.wakeEvent_ = SDL_RegisterEvents(1);
  if (owner_.wakeEvent_ == static_cast<std::uint32_t>(-1)) return SDL_GetError();
  SDL_StartTextInput();
  return {};
}

bool Window::Thread::CreateTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
  // Nearest neighbour: every screen pixel becomes a solid block of 3 or 4
  // window rows (at 4:3) in exactly its palette colour, never a blend.
  return texture_ && SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest) == 0;
}

void Window::Thread::Run() {
  while (!owner_.closing_) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, WaitMilliseconds()) != 0) {
      do {
        Handle(event);
      } while (SDL_PollEvent(&event) != 0);
    }
    keyboard_.Tick(WindowKeyboard::Clock::now());
    if (owner_.beepRequested_.exchange(false)) beeper_.Beep();
    if (TakePicture()) redraw_ = true;
    if (redraw_) Draw();
  }
}

int Window::Thread::WaitMilliseconds() const {
  const auto repeat = keyboard_.NextRepeat();
  if (!repeat) return -1;
  const auto left = *repeat - WindowKeyboard::Clock::now();
  if (left <= WindowKeyboard::Clock::duration::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void Window::Thread::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      owner_.keys_.RequestClose();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          owner_.keys_.RequestClose();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keyboard_.FocusLost();
          break;
        default:
          redraw_ = true;
          break;
      }
      break;
    case SDL_KEYDOWN:
      keyboard_.KeyDown(event.key.keysym, event.key.repeat != 0, WindowKeyboard::Clock::now());
      break;
    case SDL_KEYUP:
      keyboard_.KeyUp(event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      keyboard_.TextInput(event.text.text);
      break;
    case SDL_RENDER_DEVICE_RESET:
      CreateTexture();
      redraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      redraw_ = true;
      break;
    default:
      break;
  }
}

void Window::Thread::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
  redraw_ = true;
}

bool Window::Thread::TakePicture() {
  const std::lock_guard lock(owner_.pictureMutex_);
  if (!owner_.fresh_) return false;
  shown_ = owner_.posted_;
  owner_.fresh_ = false;
  return true;
}

void Window::Thread::Draw() {
  redraw_ = false;
  void* pixels = nullptr;
  int pitch = 0;
  if (texture_ && SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
    const std::array<std::uint32_t, 256> colours = DisplayColours(shown_.palette);
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      const std::uint8_t* source = shown_.pixels.data() + y * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[source[x]];
    }
    SDL_UnlockTexture(texture_.get());
  }
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  PixelSize output;
  SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
  const PixelRect place = PlacePicture(output, placement_);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}

Window::Window(const WindowOptions& options) {
  std::promise<std::string> opened;
  std::future<std::string> outcome = opened.get_future();
  thread_ = std::thread([this, options, opened = std::move(opened)]() mutable {
    Thread window(*this, options);
    std::string failure = window.Open();
    const bool ok = failure.empty();
    opened.set_value(std::move(failure));
    if (ok) window.Run();
  });
  const std::string failure = outcome.get();
  if (!failure.empty()) {
    thread_.join();
    throw std::runtime_error(failure);
  }
}

Window::~Window() {
  closing_ = true;
  Wake();
  thread_.join();
}

void Window::Wake() {
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

void Window::Show(const Screen& screen) {
  if (std::equal(lastShown_.pixels.begin(), lastShown_.pixels.end(), screen.memory.begin()) &&
      lastShown_.palette == screen.palette) {
    return;
  }
  CopyPicture(screen, lastShown_);
  {
    const std::lock_guard lock(pictureMutex_);
    posted_ = lastShown_;
    fresh_ = true;
  }
  Wake();
}

void Window::Beep() {
  beepRequested_ = true;
  Wake();
}

}  // namespace quorvane
