/*
 * Fills the global state with a championship in which every round but the last has been scored,
 * with driver 0 first each time, and sets statistics and options to go with it.
 */
#include "rig/lib/stored_career.hpp"

#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto::rig {

void StoreCareer() {
  VariablesGlobales::ReiniciarCampeonato();
  VariablesGlobales::SetCircuitoActual(kRondasCampeonato - 1);
  for (int round = 0; round < kRondasCampeonato - 1; ++round) {
    for (int driver = 0; driver < kNumeroPilotos; ++driver) {
      // The other drivers take positions 1 to kNumeroPilotos - 1 without a tie, shifted by one
      // each round: driver 3 is in position 4 in round 0 and 5 in round 1.
      const int position = driver == 0 ? 0 : 1 + (driver + round % 7) % (kNumeroPilotos - 1);
      VariablesGlobales::SetPuntuacionMundial(driver, round,
                                              VariablesGlobales::array_puntuaciones_asignables[position]);
    }
  }
  VariablesGlobalesEstadisticas::SetCampeonatosGanados(10);
  VariablesGlobalesEstadisticas::SetNumeroCarrerasGanadasMismoCampeonato(0, kRondasCampeonato - 1);
  VariablesGlobalesOpciones::SetTipoPosicionamientoCarrera(1);
  VariablesGlobalesOpciones::SetOpcionPenalizaciones(1);
}

}  // namespace pelvanto::rig
