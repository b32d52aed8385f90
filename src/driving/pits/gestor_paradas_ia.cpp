/*
 * Turns tyre state, laps left and weather into a decision to stop and a compound. OnFrame renews
 * the decision once a second; the pit box reads the compound on arrival and withdraws the request
 * on release. While a stop is due the draw is repeated each time, so the latest result counts.
 */
#include "driving/pits/gestor_paradas_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/core/random.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using enum TipoNeumatico;

constexpr float kPeriodoDecision = 1;    // s
constexpr float kFinalDeLaLluvia = 120;  // s of rain left from which intermediates are worth a gamble.

}  // namespace

void GestorParadasIA::OnStart() { numero_vueltas_carrera_ = VariablesGlobalesOpciones::GetNumeroVueltasCarrera(); }

void GestorParadasIA::OnFrame() {
  if (!tiempo_ejecucion_bloque_codigo_.Esperar(kPeriodoDecision)) return;
  const Neumaticos& neumaticos = *referencias->script_neumatico;
  const int vueltas_restantes = numero_vueltas_carrera_ - referencias->script_control_coche_ia->GetLapIA();
  // With no laps left a stop is pointless: on lap 20 of 20 the difference is 0 and worn tyres stay
  // on.
  entrar_a_boxes = neumaticos.GetEfectuarParada() && vueltas_restantes != 0;
  if (!entrar_a_boxes) return;
  neumaticos_a_montar_en_proxima_parada =
      neumaticos.GetNeumaticosOptimos() == TipoNeumaticoOptimo::lluvia
          ? SeleccionarNeumaticosLluviaAlAzar()
          : SeleccionarNeumaticosSecosAlAzar(neumaticos.neumaticos_montados, vueltas_restantes);
}

TipoNeumatico GestorParadasIA::SeleccionarNeumaticosSecosAlAzar(TipoNeumatico montados, int vueltas_restantes) {
  if (montados == nascar) return nascar;
  if (vueltas_restantes <= 4) return blandos;
  if (vueltas_restantes == 5) return medios;
  if (vueltas_restantes <= 8) return duros;
  // Reached from nine laps up. Repeated entries act as weights: medium and hard hold two places of
  // five each, soft one.
  return Random::Rules().Pick(std::array{blandos, medios, medios, duros, duros});
}

TipoNeumatico GestorParadasIA::SeleccionarNeumaticosLluviaAlAzar() {
  if (!VariablesGlobales::lloviendo) return lluvia_intermedios;
  // With exactly 120 s left it is still full wets; below that, either wet tyre may come up.
  if (VariablesGlobales::tiempo_actual_clima >= kFinalDeLaLluvia) return lluvia_extrema;
  return Random::Rules().Pick(std::array{lluvia_intermedios, lluvia_extrema});
}

}  // namespace pelvanto
