/*
 * Gives a buffered view its own buffer to draw into, then shades the result onto the destination
 * with one triangle. Begin leaves the chosen buffer in current_ for End, so the two are called as
 * a pair for the same view; a null current_ means the view is drawn straight to its destination.
 * Each buffer also keeps its camera's previous picture, matrix and eye position, for use a frame
 * later.
 */
#include "platform/render/gl/post_pass.hpp"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"

namespace pelvanto::gl {
namespace {

constexpr int kSamples = 4;
constexpr float kFilmFrame = 1.0f / 30;
// Further than this in one frame is a cut, not a movement.
constexpr float kLongestMove = 12;

}  // namespace

// The attach calls work on the bound framebuffer, so each one is bound first. The two
// single-sample framebuffers have a colour each but share one depth texture.
PostPass::Buffer::Buffer(const View& view, int samples) : camera(&view.camera), size(view.size), samples(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachTexture(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, GL_LINEAR);
  AttachTexture(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, last_framebuffer);
  AttachTexture(last_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  if (samples == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
  AttachRenderbuffer(multisampled_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  AttachRenderbuffer(multisampled_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

// The camera is part of the key because the kept frame means nothing to another camera. The list
// never moves its elements, so current_ stays valid when a buffer is added.
PostPass::Buffer& PostPass::BufferFor(const View& view) {
  const int samples = view.quality.anti_aliasing && !device_.software ? kSamples : 0;
  for (Buffer& buffer : buffers_) {
    if (buffer.camera == &view.camera && buffer.size == view.size && buffer.samples == samples) return buffer;
  }
  return buffers_.emplace_back(view, samples);
}

void PostPass::Begin(const View& view, GLuint destination) {
  current_ = view.buffered() ? &BufferFor(view) : nullptr;
  if (current_) {
    current_->used = true;
    // Each framebuffer is swapped along with the colour attached to it: the last picture becomes
    // last_color, and the one before that is drawn over.
    std::swap(current_->framebuffer, current_->last_framebuffer);
    std::swap(current_->color, current_->last_color);
    BindTexture(kLastPictureUnit, current_->last_color);
    glBindFramebuffer(GL_FRAMEBUFFER, current_->samples > 0 ? current_->multisampled : current_->framebuffer);
    glViewport(0, 0, view.size.x, view.size.y);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(view.corner.x, view.corner.y, view.size.x, view.size.y);
  }
  glDepthMask(GL_TRUE);
  // The sky covers what is left above the horizon, and below it has the colour of the haze.
  GLbitfield parts = GL_DEPTH_BUFFER_BIT;
  if (!view.camera.see_through) {
    const Vec4& haze = view.uniforms.fog;
    glClearColor(haze.r, haze.g, haze.b, 1);
    parts |= GL_COLOR_BUFFER_BIT;
  }
  // Only the view's own part of the screen, which may show other cameras too.
  const IVec2 whole = view.camera.target ? view.camera.target->size() : Screen::size;
  const bool part = !current_ && (view.corner != IVec2(0) || view.size != whole);
  if (part) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.corner.x, view.corner.y, view.size.x, view.size.y);
  }
  glClear(parts);
  if (part) glDisable(GL_SCISSOR_TEST);
}

void PostPass::End(const View& view, GLuint destination) {
  if (!current_) return;
  const IVec2 size = view.size;
  if (current_->samples > 0) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current_->framebuffer);
    const GLbitfield parts = GL_COLOR_BUFFER_BIT | (view.effects ? GL_DEPTH_BUFFER_BIT : 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, parts, GL_NEAREST);
  }

  // Without multisampling, as on a software device, the shader smooths the edges instead.
  // Smoothing alone gives program 2, with effects 3.
  const bool smooth = view.quality.anti_aliasing && current_->samples == 0, effects = view.effects;
  std::optional<Program>& program = programs_[smooth * 2 + effects];
  if (!program) {
    program.emplace(device_, "post", fmt::format("#define SMOOTH_EDGES {:d}\n#define EFFECTS {:d}\n", smooth, effects));
  }
  const auto values = TakeValues(view);
  program->Use(values.data(), int(values.size()));
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glViewport(view.corner.x, view.corner.y, size.x, size.y);
  DrawState{.depth_test = false}.Apply();
  BindTexture(kMainUnit, current_->color);
  BindTexture(kDepthUnit, current_->depth);
  glBindVertexArray(no_vertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  device_.CountDraw(1);
  // Both are drawn into again in later frames and must not be bound for sampling then.
  BindTexture(kMainUnit, 0);
  BindTexture(kDepthUnit, 0);
}

std::array<Vec4, 5> PostPass::TakeValues(const View& view) {
  // Each exchange stores this frame's value and yields the last one, so this runs once a frame. A
  // new buffer's last_time is minus infinity, which makes elapsed infinite and leaves its first
  // frame unblurred.
  const Mat4 before = std::exchange(current_->last_view_projection, view.uniforms.view_projection);
  const Vec3 moved = view.eye.position - std::exchange(current_->last_eye, view.eye.position);
  const auto elapsed = float(Time::now() - std::exchange(current_->last_time, Time::now()));
  const bool blurred = view.effects && view.effects->motion_blur && elapsed > 0 && elapsed <= Time::kLongestFrame &&
                       glm::length(moved) < kLongestMove;
  // The shutter's open time over the frame's: 180 degrees is 1/60 s, so the exposure is 1 at 60
  // frames a second and 0.5 at 30.
  const float exposure = blurred ? view.effects->motion_blur->shutter_angle / 360 * kFilmFrame / elapsed : 0;
  // Leads from a place on the screen to its place in the last frame. Positions are relative to the
  // eye, so moved shifts them from this eye to the last.
  const Mat4 back =
      blurred ? before * glm::translate(Mat4(1), moved) * glm::inverse(view.uniforms.view_projection) : Mat4(1);
  const Vec4 settings(1.0f / Vec2(view.size), exposure, view.effects ? view.effects->vignette : 0);
  return {settings, back[0], back[1], back[2], back[3]};
}

void PostPass::DropUnused() {
  // The test also clears the mark, so a buffer goes at the second call after its last use.
  buffers_.remove_if([](Buffer& buffer) { return !std::exchange(buffer.used, false); });
}

}  // namespace pelvanto::gl
