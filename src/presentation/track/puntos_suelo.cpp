/*
 * Sets objects at ground height with a downward ray, and removes waypoint markers at start.
 */
#include "presentation/track/puntos_suelo.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

void PosarEnSuelo(Object& objeto, LayerMask capas, float altura) {
  constexpr float kAlturaRayo = 200, kLongitudRayo = 1000;
  const Vec3 posicion = objeto.position();
  // The ray runs from y 200 down to -800, starting overhead so that a point lying below the ground
  // is raised too. Only the height changes; x and z are kept.
  if (const auto suelo =
          objeto.world().Use<Physics>().Raycast({posicion.x, kAlturaRayo, posicion.z}, -kUp, kLongitudRayo, capas)) {
    objeto.SetPosition({posicion.x, suelo->point.y + altura, posicion.z});
  }
}

}  // namespace

void ConexionPuntoMuro::OnCreate() {
  if (ajustar_a_terreno) AjustarATerreno();
}

void ConexionPuntoMuro::AjustarATerreno() { PosarEnSuelo(object(), MaskOf(kCapaTerreno), 0); }

void PosicionAlturaPuntoSuperficie::AjustarASuperficie() { PosarEnSuelo(object(), layerMask, ajuste_altura); }

void EliminarEsferaWaypoint::OnStart() {
  if (Object* esfera = object().FindChild("Sphere")) esfera->Destroy();
}

}  // namespace pelvanto
