#include "machine/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "machine/host_support/screenshot_names.h"
#include "machine/host_support/sharp_scaler.h"
#include "machine/sdl/beeper.h"
#include "machine/sdl/display_colours.h"
#include "machine/sdl/picture_placement.h"
#include "machine/sdl/picture_scaler.h"
#include "machine/sdl/sharp_shader.h"
#include "machine/sdl/window_gamepads.h"
#include "machine/sdl/window_keyboard.h"

namespace quorvane {
namespace {

constexpr double kVgaRefreshHertz = FramePacer::kFramesPerSecond;
constexpr double kDrawSpacing = 0.75;  // of a refresh
constexpr const char* kNoDisplay = "no display to show it on (is DISPLAY set?)";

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

// Whether the renderer is OpenGL rasterised on the processor (Mesa's
// llvmpipe, softpipe or swrast), as in a virtual display or a machine without
// a graphics driver. The renderer's context is current on this thread.
bool DrawsWithSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  return IsSoftwareOpenGl(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

// Whether each channel of the pixel format is one whole byte of a 32-bit
// pixel, as the sharp scaler's arithmetic needs.
bool ByteChannels(const SDL_PixelFormat& format) {
  const auto wholeByte = [](Uint32 mask) {
    return mask == 0xFFu || mask == 0xFF00u || mask == 0xFF0000u || mask == 0xFF000000u;
  };
  return format.BytesPerPixel == 4 && wholeByte(format.Rmask) && wholeByte(format.Gmask) &&
         wholeByte(format.Bmask) && (format.Amask == 0 || wholeByte(format.Amask));
}

}  // namespace

// The window's thread: it alone touches SDL.
class Window::Thread final : public KeySink {
 public:
  using Clock = WindowKeyboard::Clock;

  Thread(Window& owner, const WindowOptions& options, const PlayerSettings& settings)
      : owner_(owner),
        options_(options),
        placement_{options.keepAspect, options.integerScale},
        sharp_(options.filter == PictureFilter::kSharp),
        beeper_(settings.volume),
        keyboard_(*this, settings.repeat, ChoosesShiftKeys(settings)),
        gamepads_([this](const HostKey& key) { Stroke(key); }, settings.repeat) {}

  // Empty when the window is up, else why it is not.
  std::string Open();
  void Run();

  void Stroke(const HostKey& key) override { owner_.keys_.Put(key); }
  void ToggleFullscreen() override;
  // Saves the picture the window shows as a picture file in the current folder.
  void PrintScreen() override;
  void ToggleCapture() override { owner_.keys_.RequestCapture(); }
  void ToggleMute() override;

 private:
  bool CreateTexture();
  // Scales on the processor straight into the window's pixels, about once a
  // refresh; false when the window's pixels are not 32-bit.
  bool OpenIntoWindow();
  // The renderer or the shader presents in step with the refresh by itself.
  bool PresentsInStep() const { return renderer_ || shader_; }
  void Handle(const SDL_Event& event);
  bool PictureWaiting() const;
  bool TakePicture();
  void Draw();
  void DrawWithRenderer(const std::array<std::uint32_t, 256>& colours);
  // Sharp with a renderer: scaled on the processor into a texture of the
  // window's size, which the renderer shows pixel for pixel.
  void DrawSharpWithRenderer(const std::array<std::uint32_t, 256>& colours);
  // Without a renderer: scaled on the processor straight into the window.
  void DrawIntoWindow(const std::array<std::uint32_t, 256>& colours);
  int WaitMilliseconds() const;

  Window& owner_;
  WindowOptions options_;
  Placement placement_;
  bool sharp_;
  SdlSession session_;
  std::unique_ptr<SDL_Window, DestroyWindow> window_;
  // At most one of the shader and the renderer; with neither, the picture is
  // scaled straight into the window's pixels.
  std::unique_ptr<SharpShader> shader_;
  std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
  std::unique_ptr<SDL_Texture, DestroyTexture> texture_;
  PixelSize textureSize_;
  SharpScaler sharpScaler_;
  std::vector<std::uint32_t> converted_;  // the sharp picture for a window of other channels
  Beeper beeper_;
  bool muted_ = false;
  WindowKeyboard keyboard_;
  // Closed before the session ends SDL.
  WindowGamepads gamepads_;
  Picture shown_;
  bool redraw_ = true;
  // Drawing into the window: at most one picture a refresh of the display.
  Clock::duration drawSpacing_{};
  Clock::time_point nextDraw_{};
  ScreenshotNames screenshotNames_{
      [](const std::string& name) { return std::filesystem::exists(name); }, ".png",
      options_.shotFolder};
};

std::string Window::Thread::Open() {
  // Keep the desktop's compositor on: with it and a presentation in step with
  // the refresh, the picture never tears.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The program catches the signals that ask it to end; SDL's own handlers
  // would only queue an event that nobody reads while the window waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without a display named, the display libraries would print their own
  // complaints while SDL tries them one by one; the program's line says it all.
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER")) {
    return kNoDisplay;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  session_.started = true;
  // With no display to show on, SDL falls back to drawing where no one sees:
  // a window there would wait for keys that never come.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    return kNoDisplay;
  }
  if (options_.gamepads) gamepads_.Start();

  // The sharp filter draws through an OpenGL context of its own unless a
  // renderer other than OpenGL is asked for (SDL_RENDER_DRIVER); asking for
  // OpenGL by name takes the shader even where OpenGL runs on the processor.
  const char* chosenRenderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool shaderWanted =
      sharp_ && (chosenRenderer == nullptr || std::strcmp(chosenRenderer, "opengl") == 0);

  const int scale = std::max(1, options_.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (shaderWanted) flags |= SDL_WINDOW_OPENGL;
  window_.reset(SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kWindowUnit.width * scale, kWindowUnit.height * scale, flags));
  if (!window_) return SDL_GetError();
  SDL_SetWindowMinimumSize(window_.get(), kWindowUnit.width, kWindowUnit.height);
  if (options_.fullscreen) SDL_ShowCursor(SDL_DISABLE);

  owner_.wakeEvent_ = SDL_RegisterEvents(1);
  if (owner_.wakeEvent_ == static_cast<std::uint32_t>(-1)) return SDL_GetError();
  SDL_StartTextInput();

  if (shaderWanted) {
    SharpShader::Opening opening = SharpShader::Open(window_.get(), chosenRenderer != nullptr);
    if (opening.shader) {
      shader_ = std::move(opening.shader);
      return {};
    }
    // Without a graphics processor the processor scales, as below.
    if (opening.software && OpenIntoWindow()) return {};
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (renderer_ && DrawsWithSoftwareOpenGl(renderer_.get()) && chosenRenderer == nullptr) {
    // Without a graphics processor, scaling the picture straight into the
    // window's pixels costs a tenth of the processor time of an OpenGL
    // emulated in software, and shows a frame two refreshes sooner.
    renderer_.reset();
    if (OpenIntoWindow()) return {};
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) return SDL_GetError();
  // The sharp texture is made at the window's size when first drawn.
  if (!sharp_ && !CreateTexture()) return SDL_GetError();
  return {};
}

bool Window::Thread::OpenIntoWindow() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  SDL_DisplayMode mode{};
  const bool known =
      SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
      mode.refresh_rate > 0;
  // A display that does not tell its refresh gets the graphics mode's own.
  const double hertz = known ? mode.refresh_rate : kVgaRefreshHertz;
  drawSpacing_ = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(kDrawSpacing / hertz));
  return true;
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
    const Clock::time_point now = Clock::now();
    keyboard_.Tick(now);
    gamepads_.Tick(now);
    if (owner_.beepRequested_.exchange(false) && !muted_) beeper_.Beep();
    // A renderer keeps step with the refresh by itself. Drawing into the
    // window keeps to about one picture a refresh here: pictures that come
    // faster are left out, and the spacing is a little short of a refresh,
    // so that pictures that come in step with it are never held back.
    const bool mayDraw = PresentsInStep() || now >= nextDraw_;
    if (mayDraw && TakePicture()) redraw_ = true;
    if (mayDraw && redraw_) {
      Draw();
      if (!PresentsInStep()) nextDraw_ = now + drawSpacing_;
    }
  }
}

int Window::Thread::WaitMilliseconds() const {
  std::optional<Clock::time_point> wake = keyboard_.NextRepeat();
  if (const auto repeat = gamepads_.NextRepeat()) wake = wake ? std::min(*wake, *repeat) : *repeat;
  if (!PresentsInStep() && (redraw_ || PictureWaiting())) {
    wake = wake ? std::min(*wake, nextDraw_) : nextDraw_;
  }
  if (!wake) return -1;
  const auto left = *wake - Clock::now();
  if (left <= Clock::duration::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void Window::Thread::Handle(const SDL_Event& event) {
  if (gamepads_.Handle(event, Clock::now())) return;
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
          gamepads_.FocusLost();
          break;
        default:
          redraw_ = true;
          break;
      }
      break;
    case SDL_KEYDOWN:
      keyboard_.KeyDown(event.key.keysym, event.key.repeat != 0, Clock::now());
      break;
    case SDL_KEYUP:
      keyboard_.KeyUp(event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      keyboard_.TextInput(event.text.text);
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (renderer_ && sharp_) {
        texture_.reset();
        textureSize_ = {};
      } else if (renderer_) {
        CreateTexture();
      }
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

void Window::Thread::ToggleMute() {
  muted_ = !muted_;
  std::fprintf(stderr, "quorvane: sound %s (F9)\n", muted_ ? "off" : "on");
}

void Window::Thread::PrintScreen() {
  Screen screen;
  screen.graphicsMode = true;
  std::copy(shown_.pixels.begin(), shown_.pixels.end(), screen.memory.begin());
  screen.palette = shown_.palette;
  const std::string name = screenshotNames_.Next();
  std::string failure = "this program writes no pictures";
  if (options_.writePicture && options_.writePicture(screen, name, failure)) {
    std::fprintf(stderr, "quorvane: saved the screen as %s\n", name.c_str());
  } else {
    std::fprintf(stderr, "quorvane: cannot save the screen as %s: %s\n", name.c_str(),
                 failure.c_str());
  }
}

bool Window::Thread::PictureWaiting() const {
  const std::lock_guard lock(owner_.pictureMutex_);
  return owner_.fresh_;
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
  const std::array<std::uint32_t, 256> colours = DisplayColours(shown_.palette);
  if (shader_) {
    shader_->Draw(shown_, colours, PlacePicture(shader_->DrawableSize(), placement_));
  } else if (renderer_ && sharp_) {
    DrawSharpWithRenderer(colours);
  } else if (renderer_) {
    DrawWithRenderer(colours);
  } else {
    DrawIntoWindow(colours);
  }
}

void Window::Thread::DrawWithRenderer(const std::array<std::uint32_t, 256>& colours) {
  void* pixels = nullptr;
  int pitch = 0;
  if (texture_ && SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      const std::uint8_t* source = shown_.pixels.data() + y * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[source[x]];
    }
    SDL_UnlockTexture(texture_.get());
  }
  PixelSize output;
  SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
  const PixelRect place = PlacePicture(output, placement_);
  if (place != PixelRect{0, 0, output.width, output.height}) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}

void Window::Thread::DrawSharpWithRenderer(const std::array<std::uint32_t, 256>& colours) {
  PixelSize output;
  if (SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height) != 0 ||
      output.width <= 0 || output.height <= 0) {
    return;
  }
  if (!texture_ || textureSize_ != output) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, output.width, output.height));
    textureSize_ = texture_ ? output : PixelSize{};
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return;
  sharpScaler_.Scale(shown_.pixels.data(), colours, 0xFF000000u, PlacePicture(output, placement_),
                     {static_cast<std::uint8_t*>(pixels), pitch, output});
  SDL_UnlockTexture(texture_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

void Window::Thread::DrawIntoWindow(const std::array<std::uint32_t, 256>& colours) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
  std::array<std::uint32_t, 256> mapped{};
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    mapped[i] = SDL_MapRGB(surface->format, (colours[i] >> 16) & 0xFF, (colours[i] >> 8) & 0xFF,
                           colours[i] & 0xFF);
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const PixelBuffer buffer{
      static_cast<std::uint8_t*>(surface->pixels), surface->pitch, {surface->w, surface->h}};
  const PixelRect place = PlacePicture(buffer.size, placement_);
  const std::uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
  if (!sharp_) {
    ScalePicture(shown_, mapped, black, place, buffer);
  } else if (ByteChannels(*surface->format)) {
    sharpScaler_.Scale(shown_.pixels.data(), mapped, black, place, buffer);
  } else {
    // Channels that are not whole bytes: scaled in 8-bit channels, then converted.
    converted_.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    const PixelBuffer eightBit{reinterpret_cast<std::uint8_t*>(converted_.data()),
                               surface->w * 4,
                               {surface->w, surface->h}};
    sharpScaler_.Scale(shown_.pixels.data(), colours, 0xFF000000u, place, eightBit);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, converted_.data(),
                      eightBit.pitch, surface->format->format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_.get());
}

Window::Window(const WindowOptions& options, const PlayerSettings& settings) {
  std::promise<std::string> opened;
  std::future<std::string> outcome = opened.get_future();
  thread_ = std::thread([this, options, settings, opened = std::move(opened)]() mutable {
    Thread window(*this, options, settings);
    std::string failure = window.Open();
    const bool ok = failure.empty();
    opened.set_value(std::move(failure));
    if (ok) window.Run();
    const std::lock_guard lock(wakeMutex_);
    windowGoing_ = true;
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
  const std::lock_guard lock(wakeMutex_);
  if (windowGoing_) return;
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
  bool waiting = false;  // an earlier picture is still to be taken: the thread is awake
  {
    const std::lock_guard lock(pictureMutex_);
    posted_ = lastShown_;
    waiting = fresh_;
    fresh_ = true;
  }
  if (!waiting) Wake();
}

void Window::Beep() {
  beepRequested_ = true;
  Wake();
}

}  // namespace quorvane
