#pragma once

#include "platform/render/gl/surface_pass.hpp"
#include "platform/render/particle_system.hpp"

namespace pelvanto::gl {

/// Draws the geometry that is made anew for each view: particles, one draw for each material, and debug lines.
class SpritePass {
 public:
  explicit SpritePass(SurfacePass& surfaces) : surfaces_(surfaces) {}

  void Gather(std::span<ParticleSystem* const> systems, const View& view);
  /// One empty sprite for each system.
  void GatherSamples(std::span<ParticleSystem* const> systems);
  void DrawParticles(const View& view);
  void DrawLines(std::span<const Vertex> ends, const View& view);

 private:
  struct Run {
    const Material* material;
    int first_quad, quad_count;
  };

  void GrowIndices(std::size_t quads);

  SurfacePass& surfaces_;
  GlMesh stream_;
  std::size_t indexed_quads_ = 0;
  std::vector<Vertex> corners_;
  std::vector<Run> runs_;
  Material line_material_{.shading = Shading::kUnlit, .fog = false};
};

}  // namespace pelvanto::gl
