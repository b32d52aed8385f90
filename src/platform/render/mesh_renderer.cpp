/*
 * Chooses a renderer's mesh by distance and lists the renderer in the world's Roster while
 * enabled.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

// The result points at the renderer's own field, so it follows later changes and must not outlive
// the renderer.
const MeshPtr* MeshRenderer::MeshAt(float range) const {
  const MeshPtr& level = range >= max_distance                     ? distant_mesh
                         : middle_mesh && range >= middle_distance ? middle_mesh
                                                                   : mesh;
  return level && range >= min_distance ? &level : nullptr;
}

void MeshRenderer::OnEnable() { world().Use<Roster<MeshRenderer>>().Add(this); }

void MeshRenderer::OnDisable() { world().Use<Roster<MeshRenderer>>().Remove(this); }

}  // namespace pelvanto
