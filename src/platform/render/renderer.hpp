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
///
/// A picture is shown only when the next is begun on the screen: a software driver's other threads go on filling it
/// while this one does the next frame's work, which comes before anything reaches the screen.
class Renderer {
 public:
  /// `show` puts the picture on the screen once it is whole.
  explicit Renderer(std::function<void()> show = {});
  ~Renderer();

  /// Builds the shaders, meshes and textures of a scene that has just loaded, its inactive objects included.
  void Prepare(World& world);
  /// Draws every camera, then the overlay, at Screen::size, and returns once all is asked of the driver. The picture
  /// before is shown on the way, once whole. `meanwhile` is the caller's own work that has to be done before the
  /// overlay is read, such as making it: it runs once the driver's other threads are filling the picture.
  void Draw(World& world, const Overlay& overlay, const std::function<void()>& meanwhile = {});
  /// Waits until the picture last drawn is whole and shows it, if that has not yet been done.
  void ShowLast();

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
