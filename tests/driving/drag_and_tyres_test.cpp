/*
 * Checks the arithmetic of drag, tyre grip and tyre choice by calling the calculations directly,
 * with no circuit laid out and no car driven. The divisor tests read set-up and lap state from
 * globals, so they hold a rig session while they change it. The remaining tests pass in what they
 * vary as arguments.
 */
#include <gmock/gmock.h>

#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/drag_coche.hpp"
#include "driving/pits/gestor_paradas_ia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "rig/lib/session.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using enum TipoNeumatico;

TEST(Drag, ThePlayersDivisorAddsSetUpTyresUpgradesAndSlipstream) {
  const rig::Session session;
  DragCoche::Situacion car{.divisor_drag_base = DragCoche::GetDivisorDragBaseCoche(0, kConduccionStandard),
                           .es_player = true};
  EXPECT_EQ(DragCoche::GetDivisorDragAplicable(car), 850);

  Configuracion::indice_ajustes_motor = Configuracion::indice_ajustes_aerodinamica = 2;
  car.mejoras = 7;
  car.aplicar_rebufo = true;
  car.neumaticos_montados = duros;
  // The first 50 comes from the two presets, 7 from the upgrades, the second 50 from the
  // slipstream and -80 from the hard tyres. The simulation sum below keeps 7 and 50 but swaps the
  // presets for -25 from the wings.
  EXPECT_EQ(DragCoche::GetDivisorDragAplicable(car), 850 + 50 + 7 + 50 - 80);

  // The wings take the presets' place, and hard tyres cost nothing.
  car.conduccion_seleccionada = kConduccionSimulacion;
  car.divisor_drag_base = DragCoche::GetDivisorDragBaseCoche(0, kConduccionSimulacion);
  Configuracion::valor_ajuste_aleron_delantero = 0.99f;
  Configuracion::valor_ajuste_aleron_trasero = 0.96f;
  EXPECT_EQ(DragCoche::GetDivisorDragAplicable(car), 700 - 25 + 7 + 50);

  car.divisor_drag_base = 0;
  // Without a base the terms come to only -25 + 7 + 50 = 32, and the result is held up at 300.
  EXPECT_EQ(DragCoche::GetDivisorDragAplicable(car), 300);
}

TEST(Drag, OnEasyDifficultiesALeadingRivalWaitsFromThePlayersSecondLap) {
  const rig::Session session;
  const auto loss = [](int difficulty, int model, int position, float lead) {
    // Subtracting from the same 800 that goes in as the base leaves just the penalty for leading.
    return 800 - DragCoche::GetDivisorDragAplicable({.divisor_drag_base = 800,
                                                     .posicion_player = 5,
                                                     .posicion_ia = position,
                                                     .distancia_al_player = lead,
                                                     .coche_seleccionado = model,
                                                     .dificultad_seleccionada = difficulty});
  };
  EXPECT_EQ(loss(0, 11, 2, 400), 0);
  Jugador().lap_actual = 2;
  EXPECT_EQ(loss(0, 11, 2, 400), 250);
  // The loss depends on the lead, 81 for 80.5 here, but 400 cost only 250 above and costs the
  // stock car 100. Difficulty 2, or a rival in position 6 behind the player's 5, loses nothing.
  EXPECT_EQ(loss(1, 11, 2, 80.5f), 81);
  EXPECT_EQ(loss(0, kModeloNascar, 2, 400), 100);
  EXPECT_EQ(loss(2, 11, 2, 400), 0);
  EXPECT_EQ(loss(0, 11, 6, 400), 0);
}

TEST(Drag, FollowingCloserAndFasterDragsHarder) {
  const ConfiguracionNavegacionIA navigation;
  EXPECT_EQ(navigation.DragAproximacion(31, 60, 40), 0);
  // Half way from 30 to 8 and closing at 2.5, half of the 5 that gives full drag: 2 * 0.5 * 0.5 =
  // 0.5.
  EXPECT_FLOAT_EQ(navigation.DragAproximacion(19, 60, 57.5f), 0.5f);
  EXPECT_EQ(navigation.DragAproximacion(19, 50, 60), 0);
  EXPECT_EQ(navigation.DragAproximacion(8, 50, 60), 2);
  EXPECT_EQ(navigation.DragAproximacion(8, 50, 9), 0) << "nobody queues behind a stopped car";
}

TEST(Tyres, GripFollowsCompoundWetnessAndWear) {
  // Neighbouring rows fix which side of a step a boundary belongs to: condition 50 still grips
  // fully and 49.9 drops to 0.94, while wetness 60 is already enough for lluvia_extrema to reach
  // 1.
  const struct {
    TipoNeumatico tyre;
    float wetness, condition, grip;
  } cases[] = {
      {medios, 10, 100, 1},
      {medios, 10.5f, 100, 0.9f},
      {nascar, 60, 100, 0.6f},
      {duros, 61, 100, 0.4f},
      {lluvia_intermedios, 60, 100, 1},
      {lluvia_intermedios, 61, 100, 0.9f},
      {lluvia_extrema, 0, 100, 0.7f},
      {lluvia_extrema, 59, 100, 0.95f},
      {lluvia_extrema, 60, 100, 1},
      {blandos, 0, 50, 1},
      {blandos, 0, 49.9f, 0.94f},
      {blandos, 0, 24, 0.88f},
      {blandos, 0, 9, 0.8f},
      {blandos, 0, 0, 0.7f},
      {blandos, 100, 0, 0.2f},
  };
  for (const auto& [tyre, wetness, condition, grip] : cases) {
    EXPECT_FLOAT_EQ(Neumaticos::CalcularAgarre(tyre, wetness, condition), grip)
        << int(tyre) << " " << wetness << " " << condition;
  }
}

TEST(Tyres, AComputerDriverTakesTheSoftestThatWillLast) {
  const auto choice = GestorParadasIA::SeleccionarNeumaticosSecosAlAzar;
  // The choice hardens as the second argument grows: 4, 5 and 8 give blandos, medios and duros.
  // Only nascar is handed back as it came.
  EXPECT_EQ(choice(duros, 4), blandos);
  EXPECT_EQ(choice(duros, 5), medios);
  EXPECT_EQ(choice(lluvia_extrema, 8), duros);
  EXPECT_EQ(choice(nascar, 3), nascar);
}

}  // namespace
}  // namespace pelvanto
