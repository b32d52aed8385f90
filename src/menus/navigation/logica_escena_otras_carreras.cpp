/*
 * Opens the scenes of the race modes outside the championship. Each handler stores its mode in the
 * global state first and changes scene last.
 */
#include "menus/navigation/logica_escena_otras_carreras.hpp"

#include "menus/shell/escenas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {

void LogicaEscenaOtrasCarreras::BotonEntrenamiento() {
  VariablesGlobales::modo_juego = TipoModoJuego::Entrenamiento;
  // Training presets the circuit type before the scene for choosing it opens.
  VariablesGlobales::tipo_circuito = TipoCircuito::circuito_carreras;
  IrA(escenas::kTipoCircuitos);
}

void LogicaEscenaOtrasCarreras::BotonCarreraRapida() {
  VariablesGlobales::modo_juego = TipoModoJuego::CarreraRapida;
  IrA(escenas::kTipoCircuitos);
}

void LogicaEscenaOtrasCarreras::BotonTorneo() {
  VariablesGlobales::modo_juego = TipoModoJuego::Torneo;
  // Only a tournament not yet begun is reset, so one under way can be resumed.
  if (VariablesGlobalesTorneos::GetEstadoTorneo() == kEstadoSinEmpezar) VariablesGlobalesTorneos::ReiniciarTorneo();
  IrA(escenas::kTorneo);
}

void LogicaEscenaOtrasCarreras::BotonMultiplayer() {
  VariablesGlobales::modo_juego = TipoModoJuego::Multijugador;
  IrA(escenas::kMultijugador);
}

}  // namespace pelvanto
