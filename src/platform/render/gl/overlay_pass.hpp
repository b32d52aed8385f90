#pragma once

#include "platform/render/gl/overlay_order.hpp"
#include "platform/render/gl/texture_cache.hpp"

namespace pelvanto::gl {

/// Draws the interface over the screen.
class OverlayPass {
 public:
  OverlayPass(Device& device, TextureCache& textures);
  void Arrange(const Overlay& overlay) { order_.Arrange(overlay); }
  /// The overlay that was last arranged.
  void Draw(const Overlay& overlay);

 private:
  Device& device_;
  TextureCache& textures_;
  Program plain_, textured_;
  GlVertexArray array_;
  GlBuffer corners_, indices_;
  OverlayOrder order_;
};

}  // namespace pelvanto::gl
