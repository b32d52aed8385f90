/*
 * Handles a car entering its armed checkpoint: the pass is reported to the single-player or
 * multiplayer standings, then the chain arms the next trigger. Other cars, and passes after the
 * race has ended, are ignored.
 */
#include "race/checkpoints/posicionador.hpp"

#include "multiplayer/race/gestionador_posiciones_multijugador.hpp"
#include "platform/physics/collider.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionador_posiciones_carrera.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void GestionadorPosicionadores::ActivarSiguientePosicionador() {
  int& indice = indice_posicionador_actual_activado;
  array_coliders_posicionadores_coche[indice]->SetEnabled(false);
  // After index 9 comes 0, which begins the next lap.
  indice = (indice + 1) % kNumeroPosicionadores;
  array_coliders_posicionadores_coche[indice]->SetEnabled(true);
}

void Posicionador::OnTriggerEnter(Collider& otro) {
  if (otro.object().tag() != tag_coche || Referencias::script_gamelogic->GetFinalCarrera()) return;
  if (!VariablesGlobales::EsMultijugador()) {
    GestionadorPosicionesCarrera::ActualizarPosicionesCoches(tag_coche);
  } else if (const auto* coche = otro.Get<NetworkObject>(); coche && coche->spawned()) {
    if (auto* posiciones = GestionadorPosicionesMultijugador::Instance.get())
      posiciones->RegistrarPasoPorOwner(coche->owner());
  } else {
    // Leaves the same checkpoint armed, since the chain moves on only below.
    return;  // Not a car of the duel.
  }
  object().GetInParents<GestionadorPosicionadores>()->ActivarSiguientePosicionador();
}

}  // namespace pelvanto
