#pragma once

#include <array>
#include <optional>

#include "platform/render/gl/mesh_cache.hpp"
#include "platform/render/gl/view.hpp"

namespace pelvanto::gl {

/// Fills what the solid surfaces have left uncovered with a dome, coloured at its vertices.
class SkyPass {
 public:
  explicit SkyPass(Device& device);
  void Draw(const View& view);

 private:
  Device& device_;
  GlVertexArray array_;
  GlMesh dome_;
  int index_count_;
  std::array<std::optional<Program>, 4> programs_;  // With and without clouds and stars.
};

}  // namespace pelvanto::gl
