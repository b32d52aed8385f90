/*
 * Places route points on the road, turns them towards the next one and chooses where a car goes
 * after reaching them.
 */
#include "driving/computer/waypoint.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/etiquetas.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Metres.
constexpr float kAlturaRayo = 200;
constexpr float kAlcanceRayo = 1000;
constexpr float kAlturaSobreCarretera = 0.6f;

}  // namespace

// Facing the next point is what makes a sideways offset mean a lane. The height is settled first,
// so the direction starts from the final position.
void Waypoint::OnCreate() {
  AjustarAlSuelo();
  if (next) object().LookAt(next->object().position());
  if (es_punto_entrada_pitlane) {
    if (const Object* entrada = world().FindWithTag(kTagEntradaPitlane)) waypoint_pitlane = entrada->Get<Waypoint>();
  }
}

// The ray starts at a height of 200 m and looks only at the road layer. A road at 12 m puts the
// point at 12.6 m; without a hit on the road it keeps its height.
void Waypoint::AjustarAlSuelo() {
  const Vec3 posicion = object().position();
  const auto suelo =
      world().Use<Physics>().Raycast({posicion.x, kAlturaRayo, posicion.z}, -kUp, kAlcanceRayo, MaskOf(kCapaCarretera));
  if (!suelo || suelo->collider->object().tag() != kTagCarretera) return;
  object().SetPosition({posicion.x, suelo->point.y + kAlturaSobreCarretera, posicion.z});
}

Waypoint* Waypoint::CalcularSiguienteWaypoint(Object& coche, bool efectuar_parada) const {
  if (!efectuar_parada || !waypoint_pitlane) return next;
  coche.Get<ControlMonoplazaIA>()->SetEnPitlane(true);
  return waypoint_pitlane;
}

}  // namespace pelvanto
