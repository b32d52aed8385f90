/*
 * Holds the OpenGL state that drawing relies on: driver features, shader programs, draw state and
 * texture bindings. The Device comes first, because it reads the driver's strings and each Program
 * is compiled with what it found. Triangles, driver time and built shaders are counted in the
 * device's statistics, and on a software renderer the triangle count also decides when a batch is
 * handed to the rasteriser. All of it needs a current context.
 */
#include "platform/render/gl/device.hpp"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "platform/core/assets.hpp"

namespace pelvanto::gl {
namespace {

// In the order of Unit.
constexpr std::array kSamplerNames{"u_main",    "u_livery", "u_bump",      "u_detail", "u_cube",  "u_layer",
                                   "u_weights", "u_clouds", "u_light_map", "u_shadow", "u_depth", "u_last_picture"};

// Finds the word anywhere in the string, even inside a longer name. Without a context glGetString
// gives null, which must not reach the string_view.
bool Mentions(GLenum text, std::string_view word) {
  return std::string_view(reinterpret_cast<const char*>(glGetString(text))).find(word) != std::string_view::npos;
}

// Counts the processor time of the calling thread alone, so neither sleeping nor the work of other
// threads adds to it.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  // The version has to be the first line, so the defines follow it. The #line makes error messages
  // count from the top of the shader's own file, not from the shared code before it.
  const std::string source = fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines,
                                         ReadAsset("shaders/common.glsl"), ReadAsset("shaders/" + file));
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  std::array<char, 2048> message{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // While attached the shader is only marked for deletion, and it goes once the program lets go of
  // it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("shader {} does not compile: {}", file, message.data()));
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

// A software renderer counts as having neither extension, even if it lists them.
Device::Device()
    : software(Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe")),
      fine_derivatives(Mentions(GL_RENDERER, "llvmpipe")),
      has_anisotropy(!software && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")),
      has_compression(!software && Mentions(GL_EXTENSIONS, "GL_EXT_texture_compression_s3tc")) {
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // Colours must arrive already multiplied by their alpha. The target's own alpha is left as it
  // was.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

Device::~Device() {
  for (const GLsync flush : flushes_) glDeleteSync(flush);
}

void Device::StartRasterising() {
  if (!software || statistics.triangles == triangles_started_) return;
  // A fence flushes as glFlush does, but never waits to show a single-buffered surface.
  glDeleteSync(flushes_.front());
  // The front is always the older of the two flushes, so once it is done the rasteriser has got to
  // the latest batch.
  flushes_ = {flushes_.back(), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
  triangles_started_ = statistics.triangles;
}

// The other threads fill one flushed batch after another, and finish each together. Handing over the next as soon as
// they have started on the last keeps them from running dry, and batches as large as the time to fill one allows keep
// those waits for each other few.
void Device::KeepRasteriserBusy() {
  constexpr int kFewestTriangles = 1000, kMostTriangles = 30000;
  if (!software) return;
  const int waiting = statistics.triangles - triangles_started_;
  // 500 waiting triangles stay, 5000 go once the older flush is done, and 30000 go at once.
  if (waiting >= kMostTriangles || (waiting >= kFewestTriangles && Done(flushes_.front()))) StartRasterising();
}

// A null fence, from before the first flushes, counts as done. The timeout of 0 makes this a poll
// that never blocks, and a failed wait also counts as done, so it cannot hold batches back.
bool Device::Done(GLsync flush) { return !flush || glClientWaitSync(flush, 0, 0) != GL_TIMEOUT_EXPIRED; }

// Taking off the start and later adding the end leaves the difference: from 2.0 to 2.5 adds 0.5.
// Both must happen on one thread, as each thread has its own clock, and nested timers count the
// inner time twice.
DriverTimer::DriverTimer(Device& device) : total_(device.statistics.driver_seconds) { total_ -= ThreadSeconds(); }

DriverTimer::~DriverTimer() { total_ += ThreadSeconds(); }

Program::Program(Device& device, std::string_view name, std::string_view defines) : name_(glCreateProgram()) {
  const std::string all = fmt::format("#define FINE_DERIVATIVES {:d}\n{}", device.fine_derivatives, defines);
  AttachStage(name_, GL_VERTEX_SHADER, fmt::format("{}.vert", name), all);
  AttachStage(name_, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), all);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 2048> message{};
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("shader {} does not link: {}", name, message.data()));
  }
  ++device.statistics.shaders_built;

  glUseProgram(name_);
  // Sampler units stay with the program, so setting them once is enough, but it has to be in use
  // first. A name the shader lacks gives location -1, which glUniform1i ignores.
  for (int unit = 0; const char* sampler : kSamplerNames) glUniform1i(glGetUniformLocation(name_, sampler), unit++);
  values_ = glGetUniformLocation(name_, "u_values");
}

// With a count of 0 `values` is not read, and the program keeps the values it was last given.
void Program::Use(const Vec4* values, int count) const {
  glUseProgram(name_);
  if (count > 0) glUniform4fv(values_, count, &values->x);
}

// Sets every one of its states each time, so nothing carries over from the draw before. An offset
// of 4 becomes a factor of 1 and 8 units, away from the viewer.
void DrawState::Apply() const {
  Switch(GL_DEPTH_TEST, depth_test);
  Switch(GL_BLEND, blend);
  Switch(GL_CULL_FACE, cull);
  Switch(GL_POLYGON_OFFSET_FILL, depth_offset != 0);
  glDepthMask(depth_write);
  glFrontFace(clockwise ? GL_CW : GL_CCW);
  glPolygonOffset(depth_offset / 4, depth_offset * 2);
}

// Attaches to whichever framebuffer is bound. The storage cannot be resized afterwards, so each
// call needs a fresh texture.
void AttachTexture(GLuint texture, GLenum attachment, GLenum format, IVec2 size, GLint filter) {
  glActiveTexture(kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  for (const GLenum key : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, key, filter);
  for (const GLenum key : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, key, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void BindTexture(Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A sampler object left on the unit would override the texture's own filter and wrapping.
  glBindSampler(unit, 0);
}

}  // namespace pelvanto::gl
