/*
 * Renders depth into a texture that is made anew only when the resolution changes, and that stays
 * bound for sampling from End to the next Begin.
 */
#include "platform/render/gl/shadow_map.hpp"

namespace pelvanto::gl {

void ShadowMap::Begin(int resolution) {
  // The map must not be bound for sampling while it is drawn into.
  BindTexture(kShadowUnit, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (std::exchange(resolution_, resolution) != resolution) {
    depth_ = GlTexture();
    AttachTexture(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, IVec2(resolution), GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  glViewport(0, 0, resolution, resolution);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::End() { BindTexture(kShadowUnit, depth_); }

}  // namespace pelvanto::gl
