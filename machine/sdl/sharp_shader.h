#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "machine/host_support/pixel_buffer.h"
#include "machine/sdl/picture.h"

struct SDL_Window;

namespace quorvane {

// Whether an OpenGL renderer of this name (GL_RENDERER) rasterises on the
// processor: Mesa's llvmpipe, softpipe or swrast.
bool IsSoftwareOpenGl(const char* rendererName);

// Draws the picture with the sharp filter on the graphics processor, through
// an OpenGL context of the window's own: the picture is a 320 x 200 texture
// sampled with linear filtering, and a fragment shader works out, for each
// window pixel, which picture pixels it lies on and how much of it each
// covers, and fetches the texture once at the position where the linear
// filter weights the two pixels along each axis by exactly those fractions.
// The result is the area-weighted mean of sharp_scaler.h to within the
// precision of the hardware's filter weights (about a level per channel),
// for windows at least as large as the picture each way.
class SharpShader {
 public:
  struct Opening {
    std::unique_ptr<SharpShader> shader;  // null when it could not be opened
    bool software = false;                // OpenGL is rasterised on the processor
    std::string failure;
  };
  // The window must have been created with SDL_WINDOW_OPENGL. Declines a
  // software OpenGL unless `allowSoftware`. The context is current on this
  // thread and stays so.
  static Opening Open(SDL_Window* window, bool allowSoftware);

  SharpShader(const SharpShader&) = delete;
  SharpShader& operator=(const SharpShader&) = delete;
  ~SharpShader();

  // The window's size in drawable pixels.
  PixelSize DrawableSize() const;
  // Shows the picture in `colours` (0xAARRGGBB) in `place` of the drawable,
  // black around it, and presents it at the next refresh.
  void Draw(const Picture& picture, const std::array<std::uint32_t, 256>& colours,
            const PixelRect& place);

 private:
  struct Gl;
  SharpShader(SDL_Window* window, void* context);

  SDL_Window* window_;
  void* context_;
  std::unique_ptr<Gl> gl_;
  unsigned program_ = 0;
  unsigned texture_ = 0;
  int placeUniform_ = -1;
  int drawableHeightUniform_ = -1;
  std::array<std::uint32_t, kVisibleBytes> texels_{};
};

}  // namespace quorvane
