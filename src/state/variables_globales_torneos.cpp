/*
 * Keeps a tournament in the preferences store, with reads and writes going through the key
 * constants below. ReiniciarTorneo begins a new one: it draws the circuits, then gives each race
 * its circuit, no position and zero scores. The array of drawn circuits and torneo_ganado are
 * plain memory, so once the game has been closed the circuits must be read with
 * GetDatosCarreraTorneo.
 */
#include "state/variables_globales_torneos.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "state/clave_guardada.hpp"

namespace pelvanto {
namespace {

constexpr ClaveEntera kEstado{"Estado_Torneo", kEstadoSinEmpezar, kEstadoEnCurso, kEstadoSinEmpezar};
constexpr ClaveEntera kCarreraActual = ClaveIndice("CarreraActualTorneo", kCarrerasTorneo, kCarrerasTorneo);
constexpr ClaveEntera kCircuito = ClaveIndice("CircuitoCarreraTorneo_{}", kRondasCampeonato);
constexpr ClaveEntera kPosicion{"PosicionCarreraTorneo_{}", 0, VariablesGlobalesTorneos::kSinCorrer,
                                kNumeroPilotos - 1};
// The second number is the race within the tournament, not the circuit it is run on.
constexpr ClaveEntera kPuntuacion{"PUNTUACION_TORNEO_PLAYER_{}_CIRCUITO_{}"};

}  // namespace

int VariablesGlobalesTorneos::GetEstadoTorneo() { return kEstado.Leer(); }
void VariablesGlobalesTorneos::SetEstadoTorneo(int estado) { kEstado.Escribir(estado); }
int VariablesGlobalesTorneos::GetCarreraActualTorneo() { return kCarreraActual.Leer(); }
void VariablesGlobalesTorneos::SetCarreraActualTorneo(int indice_carrera) { kCarreraActual.Escribir(indice_carrera); }

std::array<int, 2> VariablesGlobalesTorneos::GetDatosCarreraTorneo(int indice_carrera_torneo) {
  return {kCircuito.Leer(indice_carrera_torneo), kPosicion.Leer(indice_carrera_torneo)};
}

void VariablesGlobalesTorneos::SetDatosCarreraTorneo(int indice_carrera_torneo, int circuito, int posicion) {
  kCircuito.Escribir(circuito, indice_carrera_torneo);
  SetPosicionCarreraTorneo(indice_carrera_torneo, posicion);
}

void VariablesGlobalesTorneos::SetPosicionCarreraTorneo(int indice_carrera_torneo, int posicion) {
  kPosicion.Escribir(posicion, indice_carrera_torneo);
}

int VariablesGlobalesTorneos::GetPuntuacionTorneo(int piloto, int indice_carrera_torneo) {
  return kPuntuacion.Leer(piloto, indice_carrera_torneo);
}

void VariablesGlobalesTorneos::SetPuntuacionTorneo(int piloto, int indice_carrera_torneo, int puntos) {
  kPuntuacion.Escribir(puntos, piloto, indice_carrera_torneo);
}

void VariablesGlobalesTorneos::ReiniciarTorneo() {
  // The draw comes first because the loop below copies its result into the store.
  SeleccionarIndicesCircuitos();
  for (int carrera = 0; carrera < kCarrerasTorneo; ++carrera) {
    SetDatosCarreraTorneo(carrera, array_circuitos_seleccionados[carrera], kSinCorrer);
    for (int piloto = 0; piloto < kNumeroPilotos; ++piloto) SetPuntuacionTorneo(piloto, carrera, 0);
  }
  torneo_ganado = false;
  SetCarreraActualTorneo(0);
  SetEstadoTorneo(kEstadoEnCurso);
}

void VariablesGlobalesTorneos::SeleccionarIndicesCircuitos() {
  // Circuits of an earlier draw, left in slots not yet refilled, would otherwise count as taken.
  array_circuitos_seleccionados.fill(-1);
  for (int& circuito : array_circuitos_seleccionados) {
    // The count includes this slot, so a circuit not yet taken gives 1. With 7 in the first slot,
    // a second 7 gives 2 and is drawn again, while 3 gives 1 and stays. This can end only if the
    // calendar has at least as many circuits as the tournament has races.
    do {
      circuito = Random::Rules().Int(0, kRondasCampeonato);
    } while (std::ranges::count(array_circuitos_seleccionados, circuito) > 1);
  }
}

}  // namespace pelvanto
