/*
 * Dents the bodywork by giving its renderer an altered copy of the mesh for each contact point,
 * and undoes the dents by putting back the mesh remembered at start.
 */
#include "driving/contacts/deformacion_impacto.hpp"

#include "platform/physics/physics.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {
namespace {

constexpr float kRadioAbolladura = 1.5f;  // m

}  // namespace

void DeformacionImpacto::OnStart() { original_ = carroceria->Get<MeshRenderer>()->mesh; }

void DeformacionImpacto::DeformarCoche(const Contact& contacto) {
  for (const ContactPoint& punto : contacto.points) DeformMesh(carroceria->ToLocalPoint(punto.point));
}

void DeformacionImpacto::DeformMesh(const Vec3& punto) {
  MeshPtr& mesh = carroceria->Get<MeshRenderer>()->mesh;
  MeshData abollada = mesh->data();
  for (Vertex& vertice : abollada.vertices) {
    const Vec3 al_punto = punto - vertice.position;
    // The pull fades linearly with distance and ends at 1.5: a vertex 0.75 away moves by 0.5, and
    // one 2 away stays put.
    vertice.position += Normalized(al_punto) * std::max(0.0f, 1 - glm::length(al_punto) / kRadioAbolladura);
  }
  abollada.RecalculateNormals();
  mesh = MakeMesh(std::move(abollada));
}

void DeformacionImpacto::ResetDeformation() { carroceria->Get<MeshRenderer>()->mesh = original_; }

}  // namespace pelvanto
