/*
 * Starts a car component at once outside multiplayer, or in multiplayer once the network object
 * above it has spawned and belongs to the local player.
 */
#include "driving/componente_coche_local.hpp"

#include "platform/net/network_object.hpp"
#include "platform/scene/world.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void ComponenteCocheLocal::OnCreate() {
  if (!VariablesGlobales::EsMultijugador()) return Arrancar();
  NetworkObject* coche = object().GetInParents<NetworkObject>();
  if (!coche) return;
  const auto arrancar_si_es_propio = [this, coche] {
    if (coche->is_local_player()) world().Call(*this, [this] { Arrancar(); });
  };
  // The car may have spawned already, in which case waiting for the event would miss it.
  coche->spawned() ? arrancar_si_es_propio() : coche->on_spawn.Subscribe(this, arrancar_si_es_propio);
}

void ComponenteCocheLocal::Arrancar() {
  es_jugador_local = true;
  Iniciar();
}

}  // namespace pelvanto
