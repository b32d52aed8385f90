/*
 * Draws an overlay over framebuffer 0 with one draw call for each run that has a visible clip,
 * blending in run order without a depth test.
 */
#include "platform/render/gl/overlay_pass.hpp"

#include "platform/core/screen.hpp"

namespace pelvanto::gl {

OverlayPass::OverlayPass(Device& device, TextureCache& textures)
    : device_(device),
      textures_(textures),
      plain_(device, "overlay", "#define MAIN_MAP 0\n"),
      textured_(device, "overlay", "#define MAIN_MAP 1\n") {
  using Corner = Overlay::Corner;
  // The vertex array keeps these attributes, and the corners are refilled in the same buffer, so
  // this is set up only once.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::Draw(const Overlay& overlay) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (overlay.batches.empty()) return;
  glViewport(0, 0, Screen::size.x, Screen::size.y);
  DrawState{.depth_test = false, .blend = true}.Apply();
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, corners_, overlay.corners);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, order_.indices);

  // Clip space is 2 across, so at 1600 x 800 a pixel is 0.00125 by 0.0025.
  const Vec4 pixel(2.0f / Vec2(Screen::size), 0, 0);
  glEnable(GL_SCISSOR_TEST);
  for (const OverlayOrder::Run& run : order_.runs) {
    const Overlay::Batch& batch = *run.like;
    const Vec2 screen(Screen::size), corner(batch.clip);
    const IVec2 low = glm::round(glm::clamp(corner, Vec2(0), screen));
    // The far edge is rounded, not the size, so clips that share an edge meet without a gap: 10.4
    // plus 20.2 ends at 31, where a clip from 30.6 begins.
    const IVec2 high = glm::round(glm::clamp(corner + Vec2(batch.clip.z, batch.clip.w), Vec2(0), screen));
    if (high.x <= low.x || high.y <= low.y) continue;
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    const bool textured = batch.texture && !run.plain;
    if (textured) textures_.Bind(kMainUnit, batch.texture, true);
    (textured ? textured_ : plain_).Use(&pixel, 1);
    glDrawElements(GL_TRIANGLES, GLsizei(run.index_count), GL_UNSIGNED_INT, IndexOffset(run.first_index));
    device_.CountDraw(int(run.index_count / 3));
  }
  // Left on, the scissor would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace pelvanto::gl
