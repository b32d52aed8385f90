/*
 * Turns prestige points into a rank index and stores it.
 */
#include "state/variables_globales_estadisticas.hpp"

#include <algorithm>

namespace pelvanto {

void VariablesGlobalesEstadisticas::SetRangoActualPiloto(int puntos) {
  // 600 points reach three thresholds, so the rank is 2. Negative points reach none, and the floor
  // turns -1 into 0.
  const auto alcanzados = std::ranges::upper_bound(array_puntos_rango, puntos) - array_puntos_rango.begin();
  kRango.Escribir(std::max(int(alcanzados) - 1, 0));
}

}  // namespace pelvanto
