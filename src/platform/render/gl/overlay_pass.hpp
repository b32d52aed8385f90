#pragma once

#include "platform/render/gl/texture_cache.hpp"
#include "platform/render/overlay.hpp"

namespace pelvanto::gl {

/// Draws the interface over the screen.
class OverlayPass {
 public:
  OverlayPass(Device& device, TextureCache& textures);
  void Draw(const Overlay& overlay);

 private:
  Device& device_;
  TextureCache& textures_;
  Program plain_, textured_;
  GlVertexArray array_;
  GlBuffer corners_, indices_;
};

}  // namespace pelvanto::gl
