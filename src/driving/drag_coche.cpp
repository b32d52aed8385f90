/*
 * Works out the divisor that sets a car's top speed, by adding corrections to a base that depends
 * on the model and the driving mode. The base arrives with the rest of the race situation, while
 * the set-up and the player's lap are read from shared state. Set-up and tyres come first, then
 * slipstream for the player or waiting for a computer car, and the sum is clamped last. A computer
 * car's race handicap is computed apart from this sum.
 */
#include "driving/drag_coche.hpp"

#include "platform/core/random.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr int kDivisorMinimo = 300;
constexpr int kDivisorMaximo = 2000;

// By car model.
constexpr std::array array_divisor_drag_coches{850, 860, 860, 860, 870, 850, 850, 875, 875, 875, 550, 850};
constexpr std::array array_potencia_extra_rebufo{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 100, 50};
constexpr int reductor_divisor_drag_simulacion = 150;

// By preset.
constexpr std::array modificadores_drag_standard{-25, 0, 25};
constexpr std::array modificadores_drag_relacion_marchas{10, 0, -10};
constexpr float kEfectoAleron = 25;

// By TipoNeumatico.
constexpr std::array modificadores_drag_neumaticos_standard{0, 40, 80, 40, 40, 0};
constexpr std::array modificadores_drag_neumaticos_simulacion{0, 0, 0, 20, 40, 0};

// By difficulty.
constexpr std::array kMaximaEspera{250.0f, 150.0f, 0.0f, 0.0f};
constexpr std::array kMaximaEsperaNascar{100.0f, 50.0f, 0.0f, 0.0f};
constexpr std::array kHandicap{-200, -50, 0, 50};
constexpr std::array kHandicapNascar{0, 0, 0, 50};

constexpr int kHandicapOvaloMinimo = 20, kHandicapOvaloMaximo = 34;
constexpr int kHandicapPorPuesto = 2;

/// The computer cars run the player's presets too.
int ModificadorAjustesStandard() {
  // Each index picks -25, 0 or 25, so the three presets together shift the divisor by -75 to 75.
  return modificadores_drag_standard.at(Configuracion::indice_ajustes_motor) +
         modificadores_drag_standard.at(Configuracion::indice_ajustes_transmision) +
         modificadores_drag_standard.at(Configuracion::indice_ajustes_aerodinamica);
}

int ModificadorAjustesSimulacion() {
  using C = Configuracion;
  // The gear ratio table runs the other way from the engine's: its first preset adds 10 and its
  // last takes off 10.
  return modificadores_drag_standard.at(C::potencia_motor) +
         modificadores_drag_relacion_marchas.at(C::relacion_marchas) +
         DragCoche::CalcularDragAerodinamicoSimulacion(
             C::valor_ajuste_aleron_delantero, C::factor_minimo_aleron_delantero, C::factor_maximo_aleron_delantero) +
         DragCoche::CalcularDragAerodinamicoSimulacion(C::valor_ajuste_aleron_trasero, C::factor_minimo_aleron_trasero,
                                                       C::factor_maximo_aleron_trasero);
}

}  // namespace

int DragCoche::GetDivisorDragBaseCoche(int indice_coche, int conduccion) {
  // In simulation a base of 850 becomes 700, while the Nascar model keeps the same base in either
  // mode.
  const bool reducir = conduccion == kConduccionSimulacion && indice_coche != kModeloNascar;
  return array_divisor_drag_coches.at(indice_coche) - (reducir ? reductor_divisor_drag_simulacion : 0);
}

// For a player in standard mode with base 850, no upgrades and one preset at its highest with two
// in the middle, the sum is 875; a compound worth 40 brings it to 835, and a slipstream bonus of
// 50 to 885. In simulation the set-up leaves computer cars alone.
int DragCoche::GetDivisorDragAplicable(const Situacion& situacion) {
  int divisor = situacion.divisor_drag_base + situacion.mejoras;
  if (situacion.conduccion_seleccionada == kConduccionStandard) {
    divisor += ModificadorAjustesStandard();
  } else if (situacion.es_player) {
    divisor += ModificadorAjustesSimulacion();
  }
  divisor -= GetModificadorDragNeumaticos(situacion.neumaticos_montados, situacion.conduccion_seleccionada);

  if (situacion.es_player) {
    if (situacion.aplicar_rebufo) divisor += array_potencia_extra_rebufo.at(situacion.coche_seleccionado);
  } else if (Jugador().lap_actual >= 2) {
    // Waiting starts with the player's second lap; until then a leading computer car keeps its
    // full divisor.
    divisor += ModificadorDivisorDragSegunDistanciaPlayer(situacion.coche_seleccionado,
                                                          situacion.dificultad_seleccionada, situacion.posicion_player,
                                                          situacion.posicion_ia, situacion.distancia_al_player);
  }
  // The floor also keeps the divisor above zero, which matters because speed is divided by it.
  return std::clamp(divisor, kDivisorMinimo, kDivisorMaximo);
}

int DragCoche::GetModificadorDragIA(int indice_coche, int posicion_parrilla, int dificultad, bool es_circuito_ovalo) {
  // On an oval neither the model nor the difficulty counts.
  const int handicap = es_circuito_ovalo ? Random::Rules().Int(kHandicapOvaloMinimo, kHandicapOvaloMaximo + 1)
                                         : (indice_coche == kModeloNascar ? kHandicapNascar : kHandicap).at(dificultad);
  // Off the ovals, an ordinary model on the lowest difficulty with grid position 5 gets -200 - 10
  // = -210.
  return handicap - kHandicapPorPuesto * posicion_parrilla;
}

int DragCoche::CalcularDragAerodinamicoSimulacion(float ajuste_aleron, float valor_min, float valor_max) {
  // A wing halfway between its limits gives 0. A quarter of the way up gives 12.5, which the
  // default rounding mode takes to the even number, 12.
  return int(std::nearbyint(Lerp(kEfectoAleron, -kEfectoAleron, InverseLerp(valor_min, valor_max, ajuste_aleron))));
}

int DragCoche::GetModificadorDragNeumaticos(TipoNeumatico neumatico, int conduccion) {
  // The figure is positive for a slower compound, because the caller subtracts it.
  return (conduccion == kConduccionSimulacion ? modificadores_drag_neumaticos_simulacion
                                              : modificadores_drag_neumaticos_standard)
      .at(int(neumatico));
}

int DragCoche::ModificadorDivisorDragSegunDistanciaPlayer(int coche_seleccionado, int dificultad,
                                                          int posicion_carrera_player, int posicion_carrera_ia,
                                                          float distancia_al_player) {
  if (posicion_carrera_ia >= posicion_carrera_player) return 0;
  const float limite = (coche_seleccionado == kModeloNascar ? kMaximaEsperaNascar : kMaximaEspera).at(dificultad);
  // Each metre of lead costs one point up to the limit: with a limit of 250, a lead of 80 m gives
  // -80 and one of 400 m gives -250. A limit of 0 turns waiting off.
  return int(std::floor(std::clamp(-distancia_al_player, -limite, 0.0f)));
}

}  // namespace pelvanto
