#pragma once

#include <optional>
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
  using Indices = std::span<const std::uint32_t>;

  struct Draw {
    const MeshRenderer* renderer;  ///< The first of its instances.
    const MeshPtr* mesh;
    bool shadowed = false;  ///< Within the reach of the shadow map.
    bool mirrored = false;
    bool moving = false;
    int stage = 0;
    float order = 0;
    int index_count = 0;
    /// Where its indices begin among those `picked()`, if only some sections of the mesh are drawn.
    std::optional<int> first_picked{};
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
  /// The indices of the sections that are drawn, to be laid end to end.
  std::span<const Indices> picked() const { return picked_; }
  int picked_count() const { return picked_count_; }

 private:
  void Clear();
  void Add(const MeshRenderer& renderer, const MeshPtr& mesh, float reach);
  /// Cuts the last item down to the sections of its mesh that are `wanted`, and drops it if there are none.
  void PickSections(const auto& wanted);
  /// `centre` and `half_size` bound the last item in the world, relative to the eye.
  void PickSeenSections(const View& view, const Vec3& centre, const Vec3& half_size);
  void Arrange(const View& view);

  std::vector<Draw> items_;  // One for each renderer.
  std::vector<Draw> draws_;
  std::vector<Instance> instances_;
  std::vector<Indices> picked_;
  std::vector<std::uint8_t> sides_;  // Of the frustums, for each section of the mesh being picked.
  int picked_count_ = 0;
  std::size_t solid_count_ = 0;
};

}  // namespace pelvanto::gl
