/*
 * Builds, remaps and merges meshes, and gives boards their material. The UV components change a
 * copy of the mesh data and hand their renderer a new mesh, so other users of the old one are
 * unaffected. The combiner gathers pieces by material in one pass and shows the groups in a
 * second, so the renderers it adds are not gathered again.
 */
#include "presentation/track/mallas_pista.hpp"

#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

void MeshOnTerrain::CreateMeshOnTerrain() {
  MeshData malla;
  for (const Handle<Object>& esquina : inputTransforms) malla.Add({esquina->position() + kUp * heightOffset});
  const Bounds limites = malla.CalculateBounds();
  if (malla.vertices.size() < 3 || limites.size().z <= 0) return;
  for (Vertex& vertice : malla.vertices) {
    const Vec3 desde_minimo = vertice.position - limites.min;
    // Both axes are divided by the z size, so the texture is not stretched: 20 by 10 m with tiling
    // 1 gives u from 0 to 2 and v from 0 to 1.
    vertice.uv = Vec2(desde_minimo.x, desde_minimo.z) / limites.size().z * textureTiling;
  }
  // A fan from corner 0: four corners give (0, 2, 1) and (0, 3, 2), which reverses the winding of
  // the corners.
  for (std::uint32_t k = 2; k < malla.vertices.size(); ++k) malla.AddTriangle(0, k, k - 1);
  malla.RecalculateNormals();
  world().AddObject("GeneratedMesh").Add<MeshRenderer>(MakeMesh(std::move(malla)), meshMaterial).casts_shadows = false;
}

void TexturaAdaptable::OnStart() {
  const Vec3& escala = object().parent()->local_scale();
  MeshPtr& malla = Get<MeshRenderer>()->mesh;
  MeshData propia = malla->data();
  // A parent 40 long and 2 high with factor 4 multiplies u by 40 / 2 / 4 = 5.
  for (Vertex& vertice : propia.vertices) vertice.uv.x *= escala.z / escala.y / factor_ancho_alto;
  malla = MakeMesh(std::move(propia));
}

void TexturaMapeadaUV::OnStart() {
  constexpr float kAnchoColumna = 0.25f;
  MeshPtr& malla = Get<MeshRenderer>()->mesh;
  MeshData propia = malla->data();
  // Index 2 gives u 0.5 on the left and 0.75 on the right.
  for (int i = 0; i < 4; ++i) propia.vertices.at(i).uv.x = kAnchoColumna * (indice_elemento_textura + float(i % 2));
  malla = MakeMesh(std::move(propia));
}

void MaterialLetrero::OnCreate() {
  if (array_materiales.empty()) return;
  const MaterialPtr& material = Random::Cosmetic().Pick(array_materiales);
  for (const Handle<MeshRenderer>& renderer : array_renderer) renderer->material = material;
}

Routine CombineChildrenSombras::Combinar() {
  constexpr float kRetardo = 10;
  if (aplicar_retardo) co_await Seconds(kRetardo);

  using Grupo = std::pair<MaterialPtr, MeshData>;
  std::vector<Grupo> grupos;
  const Mat4 a_local = glm::inverse(object().matrix());
  for (MeshRenderer* pieza : object().GetAllInChildren<MeshRenderer>()) {
    if (!pieza->enabled() || !pieza->mesh) continue;
    auto grupo = std::ranges::find(grupos, pieza->material, &Grupo::first);
    if (grupo == grupos.end()) grupo = grupos.insert(grupo, {pieza->material, {}});
    // Takes the vertices from the piece's space to the world and then into this object's space.
    grupo->second.Append(pieza->mesh->data(), a_local * pieza->object().matrix());
    pieza->SetEnabled(false);
  }
  for (auto& [material, malla] : grupos) {
    // A lone group goes on this object itself, whose own renderer may just have been disabled;
    // Mostrar turns it on again.
    Mostrar(grupos.size() == 1 ? object() : object().AddChild("Combined mesh"), std::move(malla), material);
  }
}

void CombineChildrenSombras::Mostrar(Object& destino, MeshData malla, MaterialPtr material) const {
  MeshRenderer* existente = destino.Get<MeshRenderer>();
  MeshRenderer& renderer = existente ? *existente : destino.Add<MeshRenderer>();
  renderer.mesh = MakeMesh(std::move(malla));
  renderer.material = std::move(material);
  renderer.casts_shadows = castShadows;
  renderer.receives_shadows = receiveShadows;
  renderer.SetEnabled(true);
  if (establecer_layer) destino.SetLayer(layer);
}

}  // namespace pelvanto
