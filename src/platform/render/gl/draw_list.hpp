#pragma once

#include <span>
#include <vector>

#include "platform/render/gl/view.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pelvanto::gl {

/// The first three rows of a matrix from a mesh to the world, less the eye's position.
struct Instance {
  Vec4 rows[3];

  static Instance From(const Mat4& matrix, const Vec3& eye);
};

/// What one pass draws: renderers culled, gathered into instanced draws and put in order.
class DrawList {
 public:
  struct Draw {
    const MeshRenderer* renderer;  ///< The first of its instances.
    const MeshPtr* mesh;
    bool shadowed = false;  ///< Within the reach of the shadow map.
    bool mirrored = false;
    bool moving = false;
    int stage = 0;
    float order = 0;
    int index_count = 0;
    int first_instance = 0;
    int instance_count = 1;
  };

  void GatherSeen(std::span<MeshRenderer* const> renderers, const View& view);
  void GatherCasters(std::span<MeshRenderer* const> renderers, const View& view);
  /// One triangle of each renderer, wherever it is, in each way that it could come to be drawn.
  void GatherSamples(std::span<MeshRenderer* const> renderers, const View& view, bool casters);

  /// Near to far, so that what is hidden is never shaded.
  std::span<const Draw> solid() const { return std::span(draws_).first(solid_count_); }
  /// Marks on the ground, then far to near.
  std::span<const Draw> translucent() const { return std::span(draws_).subspan(solid_count_); }
  std::span<const Instance> instances() const { return instances_; }

 private:
  void Add(const MeshRenderer& renderer, const MeshPtr& mesh, float reach);
  void Arrange(const View& view);

  std::vector<Draw> items_;  // One for each renderer.
  std::vector<Draw> draws_;
  std::vector<Instance> instances_;
  std::size_t solid_count_ = 0;
};

}  // namespace pelvanto::gl
