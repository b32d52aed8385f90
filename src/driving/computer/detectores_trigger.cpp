/*
 * Keeps track of the cars inside two trigger volumes, one ahead and one around the sides.
 * ControlMonoplazaIA reads the nearest car ahead for damping and passing, and the side count
 * before it changes lane.
 */
#include "driving/computer/detectores_trigger.hpp"

#include "driving/etiquetas.hpp"
#include "platform/physics/collider.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

void DetectorTriggerFrontal::OnCreate() { coches_detectados_.reserve(kNumeroPilotos); }

void DetectorTriggerFrontal::OnTriggerEnter(Collider& otro) {
  if (!EsCoche(otro.object())) return;
  Object* coche = &otro.object().root();
  // A car is stored by its root, so a second collider of the same car does not add it twice.
  if (std::ranges::count(coches_detectados_, coche, &Handle<Object>::get) == 0) coches_detectados_.emplace_back(coche);
  BuscarMasCercano();
}

void DetectorTriggerFrontal::OnTriggerExit(Collider& otro) {
  if (!EsCoche(otro.object())) return;
  std::erase_if(coches_detectados_, [&](const Object* coche) { return coche == &otro.object().root(); });
  BuscarMasCercano();
}

// Starts afresh each time, after dropping handles that have become null. With cars at 12 m and 9 m
// the second wins; on a tie the first found stays. An empty list leaves null and `kSinCoche`.
void DetectorTriggerFrontal::BuscarMasCercano() {
  std::erase_if(coches_detectados_, [](const Object* coche) { return !coche; });
  coche_delante_mas_cercano = nullptr;
  distancia_coche_delante = kSinCoche;
  for (Object* coche : coches_detectados_) {
    const float distancia = glm::distance(object().root().position(), coche->position());
    if (distancia >= distancia_coche_delante) continue;
    coche_delante_mas_cercano = coche;
    distancia_coche_delante = distancia;
  }
}

void DetectorTriggerLateral::OnTriggerEnter(Collider& otro) {
  if (EsCoche(otro.object())) ++coches_cerca;
}

void DetectorTriggerLateral::OnTriggerExit(Collider& otro) {
  if (EsCoche(otro.object())) --coches_cerca;
}

}  // namespace pelvanto
