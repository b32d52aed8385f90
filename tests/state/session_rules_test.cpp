/*
 * Checks the rules that state classes apply to a session: generated qualifying times, pit stops,
 * car set-up, speed curves, the practice table and the registry of a scene. The settings are
 * static, so the order inside a test matters: a value set for one check stays in force for those
 * that follow. Where a result is drawn at random, the test repeats the draw and checks a range.
 */
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/state_fixture.hpp"

namespace pelvanto {
namespace {

using SessionRules = StateFixture;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// Both ends count as inside. The small margin absorbs the rounding that float subtraction leaves
// in the differences.
auto Between(float low, float high) { return AllOf(Ge(low - 1e-4f), Le(high + 1e-4f)); }

TEST_F(SessionRules, GeneratedQualifyingFollowsTheTeamAndTheConditions) {
  // The base lap in seconds. The checks look at how far a time lies above it.
  constexpr float kAustria = 61.6f;
  Piloto& rival = Globales::array_pilotos[2];
  const auto& laps = rival.array_tiempos_clasificacion_piloto;
  Opciones::SetDificultadSeleccionada(3, Globales::modo_juego);
  // A lower team performance moves the range up: 8 allows 1 to 3 s above the base lap, and 3
  // allows 4 to 4.5 s.
  for (const auto& [performance, low, high] :
       {std::tuple{8, 1.0f, 3.0f}, {7, 2.5f, 3.5f}, {4, 3.5f, 4.0f}, {3, 4.0f, 4.5f}}) {
    Globales::array_equipos[1].SetRendimientoEquipoGuardado(performance);
    for (int draw = 0; draw < 50; ++draw) {
      rival.EstablecerTiemposClasificacion(0, 0, kConduccionStandard);
      ASSERT_THAT(rival.mejor_tiempo_clasificacion_piloto - kAustria, Between(low, high)) << performance;
      // Each lap in the table is slower than the one before by 0.3 to 1 s, which makes entry 0 the
      // fastest.
      for (int lap = 1; lap < 5; ++lap) ASSERT_THAT(laps[lap] - laps[lap - 1], Between(0.3f, 1));
    }
  }

  Piloto& player = Globales::array_pilotos[0];
  // With these settings, the call that draws times for a rival leaves the player without any.
  player.EstablecerTiemposClasificacion(0, 0, kConduccionStandard);
  EXPECT_THAT(player.array_tiempos_clasificacion_piloto, Each(kSinTiempo));
  EXPECT_EQ(player.mejor_tiempo_clasificacion_piloto, kSinTiempo);

  Opciones::SetDificultadSeleccionada(0, Globales::modo_juego);
  Opciones::SetOpcionPenalizaciones(1);
  Coches::SetCocheSeleccionado(kModeloNascar);
  Globales::lloviendo = true;
  player.EstablecerTiemposClasificacion(0, 1, kConduccionSimulacion);
  // With the changed options, rain and simulation the player does get a time: 61.6 + 27 + 3.5 =
  // 92.1 s at the least and 92.6 s at the most.
  EXPECT_THAT(player.mejor_tiempo_clasificacion_piloto - kAustria - 27, Between(3.5f, 4));
}

TEST_F(SessionRules, PitStopsAreLimitedByLapsAndToFive) {
  Piloto& driver = Globales::array_pilotos[0];
  // Tries two stops on the same lap and returns the total so far, so the numbers below build on
  // one another.
  const auto stop_twice_on = [&](int lap) {
    driver.lap_actual = lap;
    for (int stop = 0; stop < 2; ++stop) driver.AgregarParada(TipoNeumatico::duros, lap);
    return driver.lista_paradas.size();
  };
  EXPECT_EQ(stop_twice_on(1), 1u);
  EXPECT_EQ(stop_twice_on(4), 1u);  // The race has three laps.
  Opciones::SetNumeroVueltasCarrera(10);
  // Ten laps leave room for both stops, 1 + 2 = 3. Lap 9 brings the total to 5, and on lap 10 that
  // limit holds although the distance would allow more.
  EXPECT_EQ(stop_twice_on(8), 3u);
  EXPECT_EQ(stop_twice_on(9), 5u);
  EXPECT_EQ(stop_twice_on(10), 5u);
}

TEST_F(SessionRules, TheSetUpDecidesWearAndBraking) {
  const auto wear = Configuracion::EstablecerModificadorCoeficienteDesgasteSegunAjustes;
  EXPECT_FLOAT_EQ(wear(TipoCoche::player, kConduccionStandard), 1);
  Configuracion::indice_ajustes_motor = 2;
  EXPECT_FLOAT_EQ(wear(TipoCoche::ia, kConduccionStandard), 1.025f);
  // The engine setting of 2 raises the wear in standard driving only; simulation leaves this car
  // at 1.
  EXPECT_FLOAT_EQ(wear(TipoCoche::ia, kConduccionSimulacion), 1);
  // The engine setting is still 2 here, yet the second row gives 1.0, so in simulation the wings
  // decide the player's wear.
  for (const auto& [front, rear, factor] :
       {std::tuple{0.98f, 0.96f, 1.025f}, {0.98f, 0.88f, 1.0f}, {0.98f, 0.92f, 1.025f}, {1.0f, 0.95f, 1.05f}}) {
    Configuracion::valor_ajuste_aleron_delantero = front;
    Configuracion::valor_ajuste_aleron_trasero = rear;
    EXPECT_FLOAT_EQ(wear(TipoCoche::player, kConduccionSimulacion), factor) << front << " " << rear;
  }

  Configuracion::freno_motor = 150;
  Configuracion::valor_ajuste_frenos = 2;
  // Standard driving ignores the stored 150 and returns 100, while simulation turns the same 150
  // into 50.
  EXPECT_EQ(Configuracion::EstablecerFrenoMotor(kConduccionStandard), 100);
  EXPECT_EQ(Configuracion::EstablecerFrenoMotor(kConduccionSimulacion), 50);
  EXPECT_EQ(Configuracion::EstablecerFrenos(kConduccionStandard), 2);
  EXPECT_EQ(Configuracion::EstablecerFrenos(kConduccionSimulacion), 3);
  EXPECT_THAT(Configuracion::EstablecerReglajesMarchas(10, 1), testing::ElementsAre(80, 140, 170, 240));
  EXPECT_EQ(Configuracion::EstablecerReglajesMarchas(4, 7).front(), 100);
}

TEST_F(SessionRules, DownforceRisesAndSteeringNarrowsWithSpeed) {
  EXPECT_FLOAT_EQ(Coches::DownForce(100, 0.9f), 0.9f);
  // 225 lies just past the middle between 100 and 340, but only about 0.035 of the possible 0.1
  // has been gained, so the rise is not linear.
  EXPECT_NEAR(Coches::DownForce(225, 0.9f), 0.93536f, 1e-5f);
  EXPECT_FLOAT_EQ(Coches::DownForce(340, 0.9f), 1);
  // Full steering is still allowed at 60, a quarter of it at 90, and 0.1 remains even at 500, so
  // the car can be steered at high speed.
  for (const auto& [speed, limit] : {std::pair{0, 1.0f}, {60, 1.0f}, {90, 0.25f}, {500, 0.1f}}) {
    EXPECT_FLOAT_EQ(Coches::GetInputGiroMaximo(float(speed), 50), limit);
  }
}

TEST_F(SessionRules, ThePracticeTableDropsLapsBeyondIt) {
  // The last row is 11, so -1 and 12 have to be dropped. Row 0 still holding -1 shows that the
  // negative lap was not moved to the nearest row.
  for (const int lap : {-1, 11, 12})
    Globales::GuardarDatosVueltaEntrenamiento(lap, 70.5f, TipoNeumatico::duros, 0, 1, 2, 0);
  EXPECT_THAT(Globales::matriz_datos_entrenamiento[11], testing::ElementsAre(11, 70.5f, 2, 0, 1, 2, 0));
  EXPECT_THAT(Globales::matriz_datos_entrenamiento[0], Each(-1));
  Globales::LimpiarDatosEntrenamiento();
  EXPECT_THAT(Globales::matriz_datos_entrenamiento, Each(Each(-1)));
}

TEST_F(SessionRules, TheRegistryHoldsTheOptionsOfItsSceneAndForgetsAGoneCar) {
  world.RegisterScene("CIRCUITO", [](World& scene) { scene.AddObject("GameLogic").Add<Referencias>(); });
  world.LoadScene("CIRCUITO");
  Tick();
  Referencias::SetPlayer(world.AddObject("Coche"));
  // Changed while the scene is running. The registry keeps the 0 it took at the start and shows
  // the 1 only after the scene has been loaded again.
  Opciones::SetOpcionPenalizaciones(1);
  EXPECT_EQ(Referencias::opcion_penalizaciones, 0);
  EXPECT_EQ(Referencias::script_piloto_player, &Globales::array_pilotos[0]);

  world.LoadScene("CIRCUITO");
  Tick();
  EXPECT_EQ(Referencias::opcion_penalizaciones, 1);
  EXPECT_TRUE(Referencias::objeto_gamelogic);
  // The car went with the old scene, so its reference has to read as unset instead of pointing at
  // a destroyed object.
  EXPECT_FALSE(Referencias::player);
}

}  // namespace
}  // namespace pelvanto
