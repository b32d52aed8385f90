/*
 * Checks the referee's side of a session: the start lights, the grid, the counting of checkpoints,
 * the race order, penalties and the scene that follows. Most race tests hold the cars and move
 * drivers on with Pass, so the order follows from the calls in the test and not from the driving.
 * Positions count from 0, and driver 0 is the player.
 */
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;

class Referee : public CircuitFixture {
 protected:
  static GameLogic& referee() { return *Referencias::script_gamelogic; }

  // The values come in the order of array_pilotos, so two results can be compared driver by
  // driver.
  static std::vector<int> OfEveryDriver(int Piloto::*field) {
    std::vector<int> values;
    values.reserve(VariablesGlobales::array_pilotos.size());
    for (const Piloto& piloto : VariablesGlobales::array_pilotos) values.push_back(piloto.*field);
    return values;
  }

  // The cars are held before the lights go out, so that none gets away and passes a checkpoint by
  // itself.
  void StartWithCarsHeld(TipoModoJuego mode) {
    Enter(mode);
    HoldCars();
    rig::AwaitLightsOut(session);
  }

  // Both possible scenes are registered as empty ones, so whichever the referee picks can load,
  // and its name tells the outcome.
  std::string NextScene() {
    for (const char* name : {"ESCENA_PODIUM", "ESCENA_INTERMEDIA_INTERSTICIAL"})
      session.world().RegisterScene(name, [](World&) {});
    session.Run(5.2f);
    return session.world().scene_name();
  }
};

TEST_F(Referee, TheLightsComeOnASecondApartAndWaitThroughAPause) {
  Enter(CarreraRapida);
  const GestionarSalida& start = *Referencias::script_gestionar_salida;
  const auto lit = [&] {
    return std::ranges::count_if(start.semaforos, [](const Object* light) { return light->active(); });
  };
  session.Run(3.5f);
  for (int lights = 0; lights <= 5; ++lights) {
    EXPECT_EQ(lit(), lights);
    EXPECT_FALSE(start.salidaPermitida);
    // Each round runs three seconds, two of them behind the open panel, yet one more light is
    // expected. Race time therefore reads 3.5 s with no light, 4.5 s with one, 8.5 s with five,
    // and 9.5 s with none and the start given.
    referee().AbrirPanelMensajeAsistenciasActivadas();
    session.Run(2);
    referee().BotonCerrarMenus();
    session.Run(1);
  }
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(start.salidaPermitida);
}

TEST_F(Referee, EveryCarStandsOnItsDriversSlotWithTheRightTyres) {
  for (const int model : {kModeloNascar, 11}) {
    VariablesGlobalesCoches::SetCocheSeleccionado(model);
    // The tyres asked for are the wrong kind for the model on purpose: the car must decide between
    // nascar and the rest, not the request.
    rig::EnterCircuit(session, layout, CarreraRapida,
                      model == kModeloNascar ? TipoNeumatico::duros : TipoNeumatico::nascar);
    for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
      const Object& car = rival(piloto.indice_piloto);
      EXPECT_LT(glm::distance(car.position(), layout.grid.at(piloto.posicion_clasificacion).position), 1);
      EXPECT_EQ(car.Get<Neumaticos>()->neumaticos_montados == TipoNeumatico::nascar, model == kModeloNascar);
      if (const auto* rival_driver = car.Get<ControlMonoplazaIA>()) {
        // By the tag the grid gave it, and with a drag in force before its first half second is out.
        EXPECT_EQ(rival_driver->piloto, &piloto);
        EXPECT_GT(rival_driver->divisor_drag_resultante, 0);
        EXPECT_TRUE(std::isfinite(car.Get<Body>()->linear_damping));
      }
    }
    // The order is tested before sorting, as the grid must be shuffled. Sorting then brings equal
    // slots together, which adjacent_find needs to see a duplicate.
    std::vector<int> slots = OfEveryDriver(&Piloto::posicion_clasificacion);
    EXPECT_FALSE(std::ranges::is_sorted(slots));
    std::ranges::sort(slots);
    EXPECT_EQ(std::ranges::adjacent_find(slots), slots.end());
  }
}

TEST_F(Referee, CheckpointsCountOnlyInOrder) {
  Start(Entrenamiento);
  const auto cross = [&](int checkpoint) {
    Place(player(), layout.track.length * float(checkpoint) / kCheckpoints, 0, 0);
    return driver(0).contador_posicionadores;
  };
  EXPECT_EQ(cross(0), 1);
  // After checkpoint 0 the next one due is 1, so 2 and a second 0 leave the count at 1. Crossing 1
  // and then 2 raises it to 3.
  EXPECT_EQ(cross(2), 1);
  EXPECT_EQ(cross(0), 1);
  EXPECT_EQ(cross(1), 2);
  EXPECT_EQ(cross(2), 3);
}

TEST_F(Referee, PassesDecideTheOrderTheGapsAndThePodium) {
  StartWithCarsHeld(CarreraRapida);
  Pass(7, 1);
  session.Run(2);
  // Both drivers now have one checkpoint, so the earlier crossing leads, and the two seconds
  // between them are the gap.
  Pass(0, 1);
  EXPECT_EQ(driver(7).posicion_carrera, 0);
  EXPECT_EQ(driver(0).posicion_carrera, 1);
  EXPECT_NEAR(driver(0).tiempo_gap, 2, 0.05f);

  Pass(3, 5);
  // This brings the player to 30 checkpoints, which do not end the race. The 31st does, at the
  // next frame.
  Pass(0, 29);
  EXPECT_FALSE(referee().final_carrera);
  Pass(0, 1);
  session.Tick();
  EXPECT_TRUE(referee().final_carrera);
  EXPECT_EQ(NextScene(), "ESCENA_PODIUM");
  EXPECT_EQ(VariablesGlobales::array_indice_pilotos_ganadores[0], 0);
}

TEST_F(Referee, ADamagedLapCountDoesNotStopTheSceneFromLoading) {
  for (const int laps : {-5, std::numeric_limits<int>::max()}) {
    VariablesGlobalesOpciones::SetNumeroVueltasCarrera(laps);
    EXPECT_NO_THROW(Enter(CarreraRapida));
  }
}

TEST_F(Referee, PenaltiesCanCostThePodium) {
  VariablesGlobalesOpciones::SetOpcionPenalizaciones(1);
  StartWithCarsHeld(CarreraRapida);
  for (const int index : {4, 5, 6}) Pass(index, 30);
  // Set before the flag, so that the finish turns it into ten seconds. The player crosses first
  // but falls behind drivers 4, 5 and 6, to position 3, which is fourth place and off the podium.
  driver(0).limites_de_pista_superados = 7;
  Pass(0, 31);
  session.Run(0.1f);
  EXPECT_EQ(driver(0).segundos_penalizacion, 10);
  EXPECT_EQ(driver(0).posicion_carrera, 3);
  EXPECT_EQ(NextScene(), "ESCENA_INTERMEDIA_INTERSTICIAL");
}

TEST_F(Referee, TheGridThatQualifyingDecidedOutlivesAQuickRace) {
  VariablesGlobalesOpciones::SetTipoPosicionamientoCarrera(1);
  StartWithCarsHeld(Clasificacion);
  EXPECT_EQ(driver(0).posicion_clasificacion, 21);
  Pass(0, 51);
  session.Tick();
  ASSERT_TRUE(referee().final_carrera);
  EXPECT_TRUE(VariablesGlobales::clasificacion_efectuada);
  EXPECT_EQ(driver(0).posicion_clasificacion, 0);
  // The grid is copied here because the quick race in between uses the same driver records. The
  // championship must bring it back and also clear the pit stop added meanwhile.
  const std::vector<int> grid = OfEveryDriver(&Piloto::posicion_clasificacion);

  Enter(CarreraRapida);
  driver(3).AgregarParada(TipoNeumatico::duros, 1);
  Enter(CampeonatoDelMundo);
  EXPECT_EQ(OfEveryDriver(&Piloto::posicion_clasificacion), grid);
  EXPECT_EQ(OfEveryDriver(&Piloto::posicion_carrera), grid);
  EXPECT_THAT(driver(3).lista_paradas, testing::IsEmpty());
}

}  // namespace
}  // namespace pelvanto
