/*
 * Turns the child points of a container into a chain of walls. It gathers the positions, builds a
 * wall per segment from the template, then sizes it, gives it a material and, if asked, shifts its
 * collider. The line's sense is worked out before the first wall, because each shift reads it.
 */
#include "presentation/track/generador_muros.hpp"

#include "platform/core/random.hpp"
#include "platform/physics/collider.hpp"

namespace pelvanto {
namespace {

constexpr float kLongitudMuroCorto = 10;
constexpr std::size_t kPuntosPorMaterial = 5;

}  // namespace

void MaterialMuro::EstablecerMaterialMuro(const MaterialPtr& material) {
  for (const Handle<MeshRenderer>& renderer : renderers_muro) renderer->material = material;
}

void GeneradorMuros::OnCreate() {
  std::vector<Vec3> array_puntos;
  for (const Object* punto : contenedor_puntos->children()) array_puntos.push_back(punto->position());
  if (ajustar_colider) sentido_muro = DeterminarSentidoAvance(array_puntos);

  const std::size_t puntos = array_puntos.size();
  int indice_material_muro = 0;
  for (std::size_t i = 0; i < puntos; ++i) {
    // Points 0, 5, 10 and so on draw a new material, so the long walls of a run of five match.
    if (i % kPuntosPorMaterial == 0)
      indice_material_muro = Random::Cosmetic().Int(0, int(array_materiales_muro.size()));
    // Four points give three walls, or four when closed, the last running from point 3 back to
    // point 0.
    if (i + 1 < puntos || cerrar_muro) CrearMuro(array_puntos[i], array_puntos[(i + 1) % puntos], indice_material_muro);
  }
}

void GeneradorMuros::CrearMuro(const Vec3& desde, const Vec3& hasta, int indice_material_muro) {
  const float longitud = glm::distance(desde, hasta);
  const Pose pose{(desde + hasta) / 2.0f + kUp * (altura / 2), LookRotation(desde - hasta)};
  const auto construir = [&](Object& muro) {
    // The template must run first, as it supplies the components fetched below.
    prefab_muro(muro);
    muro.SetLocalScale({muro.local_scale().x, altura, longitud});
    muro.Get<MaterialMuro>()->EstablecerMaterialMuro(
        array_materiales_muro.at(longitud < kLongitudMuroCorto ? 0 : indice_material_muro));
    if (ajustar_colider) AjustarCollider(muro, sentido_muro, posicion_muro);
  };
  world().Instantiate(construir, pose, &object());
}

GeneradorMuros::Sentido GeneradorMuros::DeterminarSentidoAvance(std::span<const Vec3> puntos) {
  if (puntos.size() < 3) return Sentido::Indeterminado;
  double suma = 0;
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    const Vec3 &punto = puntos[i], &siguiente = puntos[(i + 1) % puntos.size()];
    // A shoelace sum, twice the signed area: the (x, z) corners (0, 0), (0, 10), (10, 10), (10, 0)
    // add up to 200, so Horario.
    suma += double(siguiente.x - punto.x) * (punto.z + siguiente.z);
  }
  return suma > 0 ? Sentido::Horario : suma < 0 ? Sentido::Antihorario : Sentido::Indeterminado;
}

void GeneradorMuros::AjustarCollider(Object& muro, Sentido sentido, PosicionMuro posicion) {
  BoxCollider& colider_muro = *muro.Get<BoxCollider>();
  const bool a_la_derecha = (sentido == Sentido::Horario) == (posicion == PosicionMuro::Exterior);
  // With size 2 and centre 0 the centre moves to 1 or -1, which leaves one face of the box on the
  // line.
  colider_muro.center.x += colider_muro.size.x * (a_la_derecha ? 0.5f : -0.5f);
  colider_muro.Rebuild();
}

}  // namespace pelvanto
