#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string_view>
#include <utility>

#include "platform/render/renderer.hpp"

namespace pelvanto::gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  ~GlObject() { Delete(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture units. Program gives each to the sampler of the same name.
enum Unit {
  kMainUnit,
  kLiveryUnit,
  kBumpUnit,
  kDetailUnit,
  kCubeUnit,
  kLayerUnit,
  kWeightsUnit,
  kCloudsUnit,
  kLightMapUnit,
  kShadowUnit,
  kDepthUnit,
  kLastPictureUnit
};

/// Where textures are bound while they are made, so that no unit in use is disturbed.
inline constexpr GLenum kScratchUnit = GL_TEXTURE15;

/// Where indices are bound while they are written, so that no vertex array is disturbed.
inline constexpr GLenum kUploadTarget = GL_COPY_WRITE_BUFFER;

/// What the context can do, and the count of what is asked of it.
struct Device {
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  void BeginFrame() {
    statistics = {.shaders_built = statistics.shaders_built};
    triangles_started_ = 0;
  }
  void CountDraw(int triangles) {
    ++statistics.draw_calls;
    statistics.triangles += triangles;
  }
  /// A software driver fills no pixel until it is flushed. This sets its other threads to work on the draws so far,
  /// while this one works out the vertices of the next.
  void StartRasterising();
  /// The same, once enough has been drawn since the last time or the other threads are about to run out of work.
  void KeepRasteriserBusy();

  /// Drawn by the processor, where multisampling, anisotropic filtering and compressed textures are all slow.
  bool software = false;
  /// Derivatives are taken for each row and column of a 2 x 2 block, so that each pixel can tell its neighbours'
  /// values. Every shader has it as FINE_DERIVATIVES.
  bool fine_derivatives = false;
  bool has_anisotropy = false;
  bool has_compression = false;
  DrawStatistics statistics;

 private:
  static bool Done(GLsync flush);

  int triangles_started_ = 0;
  std::array<GLsync, 2> flushes_{};  ///< The last two, oldest first.
};

/// Adds its own lifetime to the time spent in the driver.
class DriverTimer {
 public:
  explicit DriverTimer(Device& device);
  ~DriverTimer();

 private:
  double& total_;
};

/// shaders/NAME.vert and shaders/NAME.frag, each after `defines` and shaders/common.glsl.
class Program {
 public:
  /// Throws std::runtime_error with the compiler's message.
  Program(Device& device, std::string_view name, std::string_view defines = {});
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Makes it current, with `count` vectors for its `u_values`.
  void Use(const Vec4* values = nullptr, int count = 0) const;

 private:
  GLuint name_;
  GLint values_;
};

/// The fixed-function state of a draw. Colours are premultiplied, so one blend serves for both glass and glow.
struct DrawState {
  bool depth_test = true;
  bool depth_write = true;
  bool blend = false;
  bool cull = false;
  bool clockwise = true;
  float depth_offset = 0;  ///< Negative is towards the camera.

  void Apply() const;
};

/// GL takes a place in the bound buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

inline void SetAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride), BufferOffset(offset));
}

inline const void* IndexOffset(std::size_t index) { return BufferOffset(index * sizeof(GLuint)); }

/// Replaces a buffer's contents, leaving it bound.
template <class Items>
void Fill(GLenum kind, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, GLsizeiptr(std::size(items) * sizeof(*std::data(items))), std::data(items), usage);
}

/// Gives a texture storage and attaches it to the bound framebuffer.
void AttachTexture(GLuint texture, GLenum attachment, GLenum format, IVec2 size, GLint filter);
void AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples = 0);
/// Binds a texture that carries its own filtering.
void BindTexture(Unit unit, GLuint texture);

}  // namespace pelvanto::gl
