/*
 * Counts each driver's checkpoint passes on the server and derives the laps, the finish and the
 * running order from them. Slots tie an index to a client, so RegistrarJugadorIndice must have
 * filled a driver's slot before its passes count. The order goes to every client, and each paints
 * its own place.
 */
#include "multiplayer/race/gestionador_posiciones_multijugador.hpp"

#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/net/network.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void GestionadorPosicionesMultijugador::RegistrarJugadorIndice(int indice, ClientId clientId) {
  if (network().is_server()) indiceToClientId_.at(indice) = clientId;
}

void GestionadorPosicionesMultijugador::RegistrarPasoPorOwner(ClientId ownerClientId) {
  // Passes before the lights allow the start are not counted.
  if (!network().is_server() || !spawned() || !Referencias::script_gestionar_salida->salidaPermitida) return;
  const auto puesto = std::ranges::find(indiceToClientId_, ownerClientId);
  if (puesto != indiceToClientId_.end()) AgregarProgreso(int(puesto - indiceToClientId_.begin()));
}

// The first pass is the start line, just ahead of the grid.
int GestionadorPosicionesMultijugador::VueltasCompletadas(ClientId clientId) const {
  const auto puesto = std::ranges::find(indiceToClientId_, clientId);
  if (puesto == indiceToClientId_.end()) return 0;
  // With four checkpoints a lap, passes 1 to 4 give 0 laps and the fifth gives 1.
  return (posicionadores_jugadores_[puesto - indiceToClientId_.begin()] - 1) / posicionadoresPorVuelta;
}

void GestionadorPosicionesMultijugador::AgregarProgreso(int indice) {
  const ClientId clientId = indiceToClientId_[indice];
  const int pasos = ++posicionadores_jugadores_[indice];
  if (pasos % (posicionadoresPorVuelta + 1) == 0) RpcAvisarVueltaCompletadaClientRpc.To(clientId);
  // Passes after the finish come here again, but RegistrarLlegadaServidor ignores all but the
  // first.
  if (VueltasCompletadas(clientId) >= VariablesGlobalesOpciones::GetNumeroVueltasCarrera()) {
    return Referencias::script_gamelogic_multijugador->RegistrarLlegadaServidor(clientId);
  }
  // Only a strictly higher count takes the lead. If the leader has 5 passes, a rival reaching 5
  // stays second and goes ahead with the sixth.
  if (liderIndice_ < 0 || posicionadores_jugadores_[liderIndice_] < pasos) liderIndice_ = indice;
  // 1 - liderIndice_ is the other slot only while there are exactly two.
  RpcActualizarHUDClientRpc(indiceToClientId_[liderIndice_], indiceToClientId_[1 - liderIndice_]);
}

void GestionadorPosicionesMultijugador::RecibirVueltaCompletada() {
  Referencias::script_gamelogic_multijugador->OnLapCompletedFromServer();
}

void GestionadorPosicionesMultijugador::RecibirOrden(ClientId primeroClientId, ClientId) {
  PintarPosicionLocal(primeroClientId == network().local_client() ? 1 : 2);
}

// Also called with the final place, which can differ from the last running order when a driver
// leaves.
void GestionadorPosicionesMultijugador::PintarPosicionLocal(int miPosicion) {
  Referencias::script_gui_carrera->EstablecerHUDPosicionMultijugador(miPosicion);
}

}  // namespace pelvanto
