/*
 * Writes each driver's qualifying laps, best lap and place to the saved store under keys numbered
 * by roster index, and reads them back for the race. A single round number says which circuit the
 * records belong to: Guardar sets it, Vigente compares it and Olvidar clears it.
 */
#include "race/grid/resultado_clasificacion.hpp"

#include <algorithm>

#include "state/clave_guardada.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr int kSinRonda = -1;
constexpr ClaveEntera kRonda{"ClasificacionRonda", kSinRonda, kSinRonda, kRondasCampeonato - 1};
constexpr ClaveReal kVuelta{"ClasificacionVuelta_{}_{}", kSinTiempo, 0, kSinTiempo};
constexpr ClaveReal kMejorVuelta{"ClasificacionMejorVuelta_{}", kSinTiempo, 0, kSinTiempo};
// PosicionesCompletas uses what this key reads as an array index, so its values must stay within 0
// to kNumeroPilotos - 1.
constexpr ClaveEntera kPosicion = ClaveIndice("ClasificacionPosicion_{}", kNumeroPilotos);

/// A damaged store could give two drivers one place, and the grid a car too few.
bool PosicionesCompletas() {
  // Marks each place read and then looks for a gap: with three drivers, places 0, 1, 1 leave 2
  // unmarked and the result is rejected.
  std::array<bool, kNumeroPilotos> ocupada{};
  for (int piloto = 0; piloto < kNumeroPilotos; ++piloto) ocupada[kPosicion.Leer(piloto)] = true;
  return std::ranges::all_of(ocupada, std::identity{});
}

}  // namespace

void ResultadoClasificacion::Guardar() {
  for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
    const int indice = piloto.indice_piloto;
    for (int vuelta = 0; vuelta < kVueltasClasificacion; ++vuelta)
      kVuelta.Escribir(piloto.array_tiempos_clasificacion_piloto[vuelta], indice, vuelta);
    kMejorVuelta.Escribir(piloto.mejor_tiempo_clasificacion_piloto, indice);
    kPosicion.Escribir(piloto.posicion_clasificacion, indice);
  }
  // Written last, so a new round becomes current only after its records have been written.
  kRonda.Escribir(VariablesGlobales::GetCircuitoActual());
}

// Every championship race forgets it, so a stored round can only be the current one's.
bool ResultadoClasificacion::Vigente() { return kRonda.Leer() == VariablesGlobales::GetCircuitoActual(); }

bool ResultadoClasificacion::Restaurar() {
  // Both tests come before any write, so on false the drivers keep the times they had.
  if (!Vigente() || !PosicionesCompletas()) return false;
  for (Piloto& piloto : VariablesGlobales::array_pilotos) {
    const int indice = piloto.indice_piloto;
    for (int vuelta = 0; vuelta < kVueltasClasificacion; ++vuelta)
      piloto.array_tiempos_clasificacion_piloto[vuelta] = kVuelta.Leer(indice, vuelta);
    piloto.mejor_tiempo_clasificacion_piloto = kMejorVuelta.Leer(indice);
    piloto.posicion_clasificacion = piloto.posicion_carrera = kPosicion.Leer(indice);
  }
  return true;
}

// The times and places stay in the store, but Vigente no longer matches them to a round.
void ResultadoClasificacion::Olvidar() { kRonda.Escribir(kSinRonda); }

}  // namespace pelvanto
