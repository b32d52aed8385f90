/*
 * At network spawn, deactivates the listed parts unless the car is the local player's.
 */
#include "multiplayer/cars/gestion_elementos_coche.hpp"

#include "race/sesion.hpp"

namespace pelvanto {

void GestionElementosCoche::OnNetworkSpawn() {
  if (!network_object()->is_local_player()) Activar({objetivos_camaras, efectos, volante, sonidos_player}, false);
}

}  // namespace pelvanto
