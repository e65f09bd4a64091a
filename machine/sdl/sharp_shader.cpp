/*
 * Builds an OpenGL context, one shader program and one texture for an SDL window, then draws each
 * picture as a single textured quad. Open sets the program, the texture binding and the vertex
 * array once and leaves them in the context; Draw relies on finding them there and changes only
 * the texels, the viewport and two uniforms. Colours are looked up on the processor, so the shader
 * never sees palette indices. Whatever Open has made so far belongs to a SharpShader, whose
 * destructor releases it when a later step fails.
 */
#include "machine/sdl/sharp_shader.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace quorvane {

namespace {

// The fragment shader. Along one axis, window pixel t of a span of n pixels
// showing N picture pixels covers [t N, (t + 1) N) and picture pixel i covers
// [i n, (i + 1) n), in units of 1/n of a picture pixel; all of these are
// whole numbers, which a float holds exactly. A window pixel inside one
// picture pixel fetches at that pixel's centre; one that an edge crosses
// fetches where the linear filter gives the pixel before the edge the
// fraction of the window pixel that it covers, and the one after the rest.
// Filtering both axes at once multiplies the fractions: the area weights.
constexpr const char* kFragmentShader = R"(#version 110
uniform sampler2D picture;
uniform vec4 place;  // left, top (from the drawable's top left), width, height
uniform float drawableHeight;
const vec2 kPicture = vec2(320.0, 200.0);

float FetchAt(float t, float n, float count) {
  float begin = t * count;
  float i = floor(begin / n);
  float edge = (i + 1.0) * n;
  if (begin + count <= edge) return i + 0.5;
  return i + 1.5 - (edge - begin) / count;
}

void main() {
  vec2 t = vec2(gl_FragCoord.x - 0.5 - place.x, drawableHeight - gl_FragCoord.y - 0.5 - place.y);
  vec2 at = vec2(FetchAt(t.x, place.z, kPicture.x), FetchAt(t.y, place.w, kPicture.y));
  gl_FragColor = texture2D(picture, at / kPicture);
}
)";

// The corners pass through unchanged as clip coordinates, so the quad fills whatever viewport is
// set. Draw positions the picture through the viewport alone.
constexpr const char* kVertexShader = R"(#version 110
attribute vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); }
)";

// Bottom left, bottom right, top left, top right: the order in which a triangle strip makes a
// rectangle of two triangles. OpenGL keeps the address of this array and reads it at each draw, so
// it must have static lifetime.
constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

}  // namespace

// Matches parts of the name, since a driver may add details such as a version to it. A null name
// gives false.
bool IsSoftwareOpenGl(const char* rendererName) {
  return rendererName != nullptr && (std::strstr(rendererName, "llvmpipe") != nullptr ||
                                     std::strstr(rendererName, "softpipe") != nullptr ||
                                     std::strstr(rendererName, "Software Rasterizer") != nullptr);
}

// The OpenGL functions, looked up through SDL, which loads the library.
struct SharpShader::Gl {
  // True when every function was found.
  bool Load() {
    bool found = true;
    // The generic parameter takes each pointer's own type, so one lambda can cast every looked-up
    // address to the right signature. A missing function clears `found`, but the search goes on.
    const auto get = [&found](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
          SDL_GL_GetProcAddress(name));
      if (function == nullptr) found = false;
    };
    get(GetString, "glGetString");
    get(GetError, "glGetError");
    get(CreateShader, "glCreateShader");
    get(ShaderSource, "glShaderSource");
    get(CompileShader, "glCompileShader");
    get(GetShaderiv, "glGetShaderiv");
    get(GetShaderInfoLog, "glGetShaderInfoLog");
    get(DeleteShader, "glDeleteShader");
    get(CreateProgram, "glCreateProgram");
    get(AttachShader, "glAttachShader");
    get(BindAttribLocation, "glBindAttribLocation");
    get(LinkProgram, "glLinkProgram");
    get(GetProgramiv, "glGetProgramiv");
    get(GetProgramInfoLog, "glGetProgramInfoLog");
    get(DeleteProgram, "glDeleteProgram");
    get(UseProgram, "glUseProgram");
    get(GetUniformLocation, "glGetUniformLocation");
    get(Uniform1i, "glUniform1i");
    get(Uniform1f, "glUniform1f");
    get(Uniform4f, "glUniform4f");
    get(GenTextures, "glGenTextures");
    get(DeleteTextures, "glDeleteTextures");
    get(BindTexture, "glBindTexture");
    get(TexParameteri, "glTexParameteri");
    get(TexImage2D, "glTexImage2D");
    get(TexSubImage2D, "glTexSubImage2D");
    get(PixelStorei, "glPixelStorei");
    get(Viewport, "glViewport");
    get(ClearColor, "glClearColor");
    get(Clear, "glClear");
    get(Disable, "glDisable");
    get(VertexAttribPointer, "glVertexAttribPointer");
    get(EnableVertexAttribArray, "glEnableVertexAttribArray");
    get(DrawArrays, "glDrawArrays");
    return found;
  }

  // APIENTRY is the calling convention of the platform's OpenGL library; a pointer declared
  // without it would call wrongly where that differs from the default, as on 32-bit Windows.
  const GLubyte*(APIENTRY* GetString)(GLenum) = nullptr;
  GLenum(APIENTRY* GetError)() = nullptr;
  PFNGLCREATESHADERPROC CreateShader = nullptr;
  PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
  PFNGLCOMPILESHADERPROC CompileShader = nullptr;
  PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
  PFNGLDELETESHADERPROC DeleteShader = nullptr;
  PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
  PFNGLATTACHSHADERPROC AttachShader = nullptr;
  PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
  PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
  PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
  PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
  PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
  PFNGLUSEPROGRAMPROC UseProgram = nullptr;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
  PFNGLUNIFORM1IPROC Uniform1i = nullptr;
  PFNGLUNIFORM1FPROC Uniform1f = nullptr;
  PFNGLUNIFORM4FPROC Uniform4f = nullptr;
  void(APIENTRY* GenTextures)(GLsizei, GLuint*) = nullptr;
  void(APIENTRY* DeleteTextures)(GLsizei, const GLuint*) = nullptr;
  void(APIENTRY* BindTexture)(GLenum, GLuint) = nullptr;
  void(APIENTRY* TexParameteri)(GLenum, GLenum, GLint) = nullptr;
  void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                             const void*) = nullptr;
  void(APIENTRY* TexSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                const void*) = nullptr;
  void(APIENTRY* PixelStorei)(GLenum, GLint) = nullptr;
  void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
  void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
  void(APIENTRY* Clear)(GLbitfield) = nullptr;
  void(APIENTRY* Disable)(GLenum) = nullptr;
  PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
  PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
  void(APIENTRY* DrawArrays)(GLenum, GLint, GLsizei) = nullptr;

  // The compiled shader, or 0 and the compiler's words in `failure`.
  GLuint Compile(GLenum kind, const char* source, std::string& failure) const {
    const GLuint shader = CreateShader(kind);
    ShaderSource(shader, 1, &source, nullptr);
    CompileShader(shader);
    GLint compiled = GL_FALSE;
    GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    // Zero-filled, so it is a valid string even if the driver writes nothing; a longer message is
    // cut to fit.
    char log[512] = {};
    GetShaderInfoLog(shader, sizeof log, nullptr, log);
    failure = std::string("the sharp filter's shader does not compile: ") + log;
    DeleteShader(shader);
    return 0;
  }
};

// Takes over the context, which the destructor deletes, but not the window. The function pointers
// stay null until Load runs.
SharpShader::SharpShader(SDL_Window* window, void* context)
    : window_(window), context_(context), gl_(std::make_unique<Gl>()) {}

// The program and texture go first, as deleting them needs their context. The null checks cover an
// Open that failed in Load, and 0 marks an object that was never made.
SharpShader::~SharpShader() {
  if (gl_->DeleteProgram != nullptr && program_ != 0) gl_->DeleteProgram(program_);
  if (gl_->DeleteTextures != nullptr && texture_ != 0) gl_->DeleteTextures(1, &texture_);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

SharpShader::Opening SharpShader::Open(SDL_Window* window, bool allowSoftware) {
  Opening opening;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    opening.failure = SDL_GetError();
    return opening;
  }
  // From here on each early return deletes the context through the destructor. The constructor is
  // private, so std::make_unique cannot call it.
  std::unique_ptr<SharpShader> shader(new SharpShader(window, context));
  Gl& gl = *shader->gl_;
  if (!gl.Load()) {
    opening.failure = "OpenGL has no shaders";
    return opening;
  }
  // Recorded before the refusal, so the caller can tell a software renderer from other failures.
  opening.software = IsSoftwareOpenGl(reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
  if (opening.software && !allowSoftware) {
    opening.failure = "OpenGL is rasterised on the processor";
    return opening;
  }

  const GLuint vertex = gl.Compile(GL_VERTEX_SHADER, kVertexShader, opening.failure);
  // Skipped when the vertex shader failed, so that its message stays in `failure`.
  const GLuint fragment =
      vertex == 0 ? 0 : gl.Compile(GL_FRAGMENT_SHADER, kFragmentShader, opening.failure);
  if (fragment == 0) {
    if (vertex != 0) gl.DeleteShader(vertex);
    return opening;
  }
  const GLuint program = gl.CreateProgram();
  // Handed over before linking, so a failed link still has the program deleted.
  shader->program_ = program;
  gl.AttachShader(program, vertex);
  gl.AttachShader(program, fragment);
  // Takes effect only at the next link, so it must come before LinkProgram. Location 0 is the one
  // the vertex array uses below.
  gl.BindAttribLocation(program, 0, "corner");
  gl.LinkProgram(program);
  // Attached shaders are only marked for deletion here; they go when the program does.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint linked = GL_FALSE;
  gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char log[512] = {};
    gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
    opening.failure = std::string("the sharp filter's shader does not link: ") + log;
    return opening;
  }
  // Uniforms are set on the program in use, so this comes before Uniform1i. The 0 there is the
  // texture unit, which is also the one active by default.
  gl.UseProgram(program);
  gl.Uniform1i(gl.GetUniformLocation(program, "picture"), 0);
  shader->placeUniform_ = gl.GetUniformLocation(program, "place");
  shader->drawableHeightUniform_ = gl.GetUniformLocation(program, "drawableHeight");

  gl.GenTextures(1, &shader->texture_);
  gl.BindTexture(GL_TEXTURE_2D, shader->texture_);
  // The fragment shader counts on linear filtering. With 800 window pixels across, window pixel 2
  // covers 640 to 960, is cut by the edge at 800 and fetches at 1.0, where the filter mixes
  // picture pixels 0 and 1 half and half. The default minifying filter would also want mipmaps,
  // which this texture lacks.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Only reserves the storage; Draw fills it. This format and type read each texel as a whole
  // 32-bit number, whatever the byte order: 0xFF102030 is alpha FF, red 10, green 20, blue 30.
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreenWidth, kScreenHeight, 0, GL_BGRA,
                GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
  gl.Disable(GL_BLEND);
  gl.Disable(GL_DITHER);
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  gl.EnableVertexAttribArray(0);
  // OpenGL holds an error until it is asked for, so this one check covers the calls before it.
  if (gl.GetError() != GL_NO_ERROR) {
    opening.failure = "OpenGL refused the sharp filter's texture";
    return opening;
  }
  // Present in step with the display's refresh.
  SDL_GL_SetSwapInterval(1);
  // Moved only now, so a non-null `shader` is ready to draw.
  opening.shader = std::move(shader);
  return opening;
}

// Can exceed the window's size in screen units on high-density displays. Draw asks again each
// time, so a resize needs no notice.
PixelSize SharpShader::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void SharpShader::Draw(const Picture& picture, const std::array<std::uint32_t, 256>& colours,
                       const PixelRect& place) {
  const Gl& gl = *gl_;
  // The whole picture is converted each time, so a palette change needs no handling of its own.
  for (int i = 0; i < kVisibleBytes; ++i) texels_[i] = colours[picture.pixels[i]];
  gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kScreenWidth, kScreenHeight, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, texels_.data());
  const PixelSize drawable = DrawableSize();
  gl.Viewport(0, 0, drawable.width, drawable.height);
  gl.ClearColor(0, 0, 0, 1);
  // The viewport does not limit a clear, so this blackens the bars too. It is repeated for each
  // picture because the back buffer's contents are undefined after a swap.
  gl.Clear(GL_COLOR_BUFFER_BIT);
  // The quad covers the place: its pixels are the fragments.
  gl.Viewport(place.x, drawable.height - place.y - place.height, place.width, place.height);
  // OpenGL counts rows from the bottom, the place from the top. In a drawable 600 high, a place at
  // 50 that is 480 high has its viewport start at 70; its top row has gl_FragCoord.y 549.5, which
  // the shader turns into 600 - 549.5 - 0.5 - 50 = 0.
  gl.Uniform4f(placeUniform_, static_cast<GLfloat>(place.x), static_cast<GLfloat>(place.y),
               static_cast<GLfloat>(place.width), static_cast<GLfloat>(place.height));
  gl.Uniform1f(drawableHeightUniform_, static_cast<GLfloat>(drawable.height));
  gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window_);
}

}  // namespace quorvane
