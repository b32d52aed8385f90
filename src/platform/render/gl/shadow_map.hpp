#pragma once

#include "platform/render/gl/device.hpp"

namespace pelvanto::gl {

/// The depth of the casters as the sun sees them.
class ShadowMap {
 public:
  /// What is drawn from here to End goes into the map.
  void Begin(int resolution);
  /// Hands the map to the shaders.
  void End();

 private:
  GlFramebuffer framebuffer_;
  GlTexture depth_;
  int resolution_ = 0;
};

}  // namespace pelvanto::gl
