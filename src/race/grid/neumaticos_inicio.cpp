/*
 * Decides which tyre each car starts on. Track wetness comes first: above a threshold the whole
 * field gets one rain tyre, and otherwise the race length picks a fixed table or a random draw.
 * The result is indexed by grid slot and knows nothing of the car model, so callers pass each
 * entry through NeumaticoParaModelo.
 */
#include "race/grid/neumaticos_inicio.hpp"

#include "platform/core/random.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Tabla = std::array<TipoNeumatico, kNumeroPilotos>;
// Short names keep the tables below readable, one entry for each slot from the pole back.
constexpr TipoNeumatico B = TipoNeumatico::blandos, M = TipoNeumatico::medios, D = TipoNeumatico::duros;

// Softs at slots 0 to 5 and again at 12 and 13, mediums elsewhere.
constexpr Tabla array_neumaticos_inicio_carreras_de_3_vueltas_ia{B, B, B, B, B, B, M, M, M, M, M,
                                                                 M, B, B, M, M, M, M, M, M, M, M};
// Two variants for the same length; this one has no softs, the next has them at slots 4 and 5.
constexpr Tabla array_neumaticos_inicio_carreras_de_5_vueltas_ia_0{M, M, D, M, M, D, M, D, M, M, D,
                                                                   M, D, M, M, M, M, M, D, D, D, D};
constexpr Tabla array_neumaticos_inicio_carreras_de_5_vueltas_ia_1{D, M, M, M, B, B, M, M, D, M, M,
                                                                   M, M, M, M, M, M, D, M, M, M, M};

// Track wetness above which the field starts on each rain tyre.
constexpr float kHumedadIntermedios = 10;
// Both limits are exclusive: 10 still starts on dry tyres and 30 still on intermediates.
constexpr float kHumedadExtremos = 30;

Tabla NeumaticosDeSeco() {
  const int vueltas = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  // Five laps on a stock car circuit count as a short race. Lengths with no table, such as 4 or
  // 10, fall to the draw below, made separately for each slot.
  if (vueltas <= 3 || (vueltas == 5 && VariablesGlobales::es_circuito_nascar))
    return array_neumaticos_inicio_carreras_de_3_vueltas_ia;
  if (vueltas == 5) {
    return Random::Rules().Chance(0.5f) ? array_neumaticos_inicio_carreras_de_5_vueltas_ia_0
                                        : array_neumaticos_inicio_carreras_de_5_vueltas_ia_1;
  }
  Tabla tabla;
  for (TipoNeumatico& neumatico : tabla) neumatico = Random::Rules().Pick(std::array{B, M, D});
  return tabla;
}

}  // namespace

Tabla EstablecerArrayNeumaticosInicio() {
  const float humedad = VariablesGlobales::porcentaje_pista_mojada;
  if (humedad <= kHumedadIntermedios) return NeumaticosDeSeco();
  Tabla tabla;
  tabla.fill(humedad > kHumedadExtremos ? TipoNeumatico::lluvia_extrema : TipoNeumatico::lluvia_intermedios);
  return tabla;
}

TipoNeumatico NeumaticoParaModelo(TipoNeumatico deseado, int modelo) {
  if (modelo == kModeloNascar) return TipoNeumatico::nascar;
  return deseado == TipoNeumatico::nascar ? TipoNeumatico::medios : deseado;
}

void GestionadorNeumaticosPreviosCarrera::OnStart() {
  // Both the rainy climate and rain falling now are required. The proposal goes into the global
  // that GestionadorParrilla reads when the grid is built.
  const bool lluvia = VariablesGlobales::clima == Clima::lluvioso && VariablesGlobales::lloviendo;
  VariablesGlobalesCoches::neumaticos_seleccionados = NeumaticoParaModelo(
      lluvia ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios, VariablesGlobalesCoches::GetCocheSeleccionado());
}

}  // namespace pelvanto
