#include "platform/render/mesh_renderer.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

void MeshRenderer::OnEnable() { world().Use<Roster<MeshRenderer>>().Add(this); }

void MeshRenderer::OnDisable() { world().Use<Roster<MeshRenderer>>().Remove(this); }

}  // namespace pelvanto
