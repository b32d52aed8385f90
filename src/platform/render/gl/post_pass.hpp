#pragma once

#include <array>
#include <list>
#include <optional>

#include "platform/render/gl/device.hpp"
#include "platform/render/gl/view.hpp"

namespace pelvanto::gl {

/// Anti-aliasing and post-processing. A view that needs neither is drawn straight to its destination.
class PostPass {
 public:
  explicit PostPass(Device& device) : device_(device) {}

  /// Binds and clears what the view is to be drawn into.
  void Begin(const View& view, GLuint destination);
  /// Brings the picture to its destination.
  void End(const View& view, GLuint destination);
  /// Frees the buffers of cameras that have not drawn since the last call.
  void DropUnused();

 private:
  struct Buffer {
    Buffer(const View& view, int samples);

    const Camera* camera;
    IVec2 size;
    int samples;
    GlFramebuffer framebuffer, last_framebuffer, multisampled;
    GlTexture color, last_color, depth;
    GlRenderbuffer multisampled_color, multisampled_depth;
    bool used = true;

    // The view of the frame before, for motion blur.
    Mat4 last_view_projection;
    Vec3 last_eye;
    double last_time = -kInfinity;
  };

  Buffer& BufferFor(const View& view);
  std::array<Vec4, 5> TakeValues(const View& view);

  Device& device_;
  std::list<Buffer> buffers_;
  Buffer* current_ = nullptr;
  GlVertexArray no_vertices_;
  std::array<std::optional<Program>, 4> programs_;  // With and without edge smoothing and effects.
};

}  // namespace pelvanto::gl
