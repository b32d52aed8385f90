#pragma once

#include <functional>
#include <memory>

#include "platform/render/overlay.hpp"

namespace pelvanto {

class World;

/// What one frame took.
struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
  /// Shader programs built since the renderer was made.
  int shaders_built = 0;
  /// This thread's processor time in the passes that talk to the GL driver.
  double driver_seconds = 0;
};

/// Draws a world through the GL context that is current when it is made.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Builds the shaders, meshes and textures of a scene that has just loaded, its inactive objects included.
  void Prepare(World& world);
  /// Draws every camera, then the overlay, at Screen::size. `meanwhile` is the caller's own work that has to be done
  /// before the overlay is read, such as making it: it runs once the driver's other threads are filling the picture.
  void Draw(World& world, const Overlay& overlay, const std::function<void()>& meanwhile = {});
  /// Waits until all that was asked for has been drawn.
  void Finish();

  /// The picture last drawn.
  Bitmap ReadBack();
  /// What a camera last drew into its target.
  Bitmap ReadBack(const TexturePtr& target);
  const DrawStatistics& statistics() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace pelvanto
