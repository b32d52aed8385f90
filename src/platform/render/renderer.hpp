#pragma once

#include "platform/render/overlay.hpp"

namespace pelvanto {

class World;

/// Draws a world through the GL context that is current when it is made.
class Renderer {
 public:
  /// Readies what a scene that has just loaded will draw.
  void Prepare(World& world);
  /// Draws every camera, then the overlay, at Screen::size.
  void Draw(World& world, const Overlay& overlay);
  /// The picture last drawn.
  Bitmap ReadBack();
};

}  // namespace pelvanto
