/*
 * Sets the slipstream flag while a computer car stays in the trigger and the local player's car is
 * above 200 km/h. Dropping below that speed does not clear the flag; a computer car leaving the
 * trigger does.
 */
#include "driving/player/rebufo.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "platform/physics/collider.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr float kVelocidadMinimaKmH = 200;

}  // namespace

void Rebufo::Iniciar() { referencias_ = Get<ReferenciasPlayer>(); }

bool Rebufo::EsRival(const Collider& otro) const {
  return es_jugador_local && VariablesGlobales::ComprobarTagIA(otro.object());
}

void Rebufo::OnTriggerStay(Collider& otro) {
  if (EsRival(otro) && referencias_->script_control_coche_player->velocidad_rigidbody_km_h > kVelocidadMinimaKmH) {
    aplicar_rebufo = true;
  }
}

void Rebufo::OnTriggerExit(Collider& otro) {
  if (EsRival(otro)) aplicar_rebufo = false;
}

}  // namespace pelvanto
