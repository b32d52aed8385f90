#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "race/referee/game_logic.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

class Field : public CircuitFixture {
 protected:
  Neumaticos& TyresOf(int index) { return *rival(index).Get<Neumaticos>(); }
  ControlMonoplazaIA& DriverOf(int index) { return *rival(index).Get<ControlMonoplazaIA>(); }
};

TEST_F(Field, CarsOnWornTyresStopForNewOnesExceptOnTheLastLap) {
  constexpr float kWorn = 20;
  VariablesGlobalesOpciones::SetNumeroVueltasCarrera(2);
  rig::EnterCircuit(session, layout, TipoModoJuego::CarreraRapida, TipoNeumatico::duros);
  for (const int index : {0, 1, 21}) TyresOf(index).estado_agarre_neumatico = kWorn;
  DriveUntil(
      [] {
        return Referencias::script_gamelogic->lap == 2 && driver(1).lap_actual == 2 &&
               driver(21).lista_paradas.size() == 1;
      },
      150);

  for (const int index : {0, 1, 21}) {
    SCOPED_TRACE(index);
    ASSERT_EQ(driver(index).lista_paradas.size(), 1u);
    EXPECT_EQ(TyresOf(index).neumaticos_montados, index == 0 ? TipoNeumatico::medios : TipoNeumatico::blandos);
    EXPECT_EQ(driver(index).lista_paradas[0].GetNeumaticoParada(), TyresOf(index).neumaticos_montados);
    EXPECT_GT(TyresOf(index).GetEstadoNeumaticos(), 90);
  }
  EXPECT_FALSE(Referencias::script_entrada_pitstop->en_parada);

  const Handle<ControlMonoplazaIA> late = DriverOf(2);
  TyresOf(2).estado_agarre_neumatico = kWorn;
  DriveUntil([&] { return !late->object().active(); }, 100);
  EXPECT_EQ(late->numero_paradas, 0);
  EXPECT_EQ(driver(2).lap_actual, 3);
}

TEST_F(Field, AStuckCarIsPutBackOnlyOutOfThePlayersSight) {
  Start(TipoModoJuego::CarreraRapida);
  // Parked on the verge, with its waypoint behind it and a wall in front.
  const float side = -Sign(layout.pit.side), verge = side * (layout.track.half_width + 2.5f);
  const auto strand = [&](float players_distance) {
    Place(player(), players_distance, verge, 0);
    for (float seconds = 0; seconds < 11; seconds += 0.05f) {
      Place(rival(1), 60, verge, 0);
      if (std::abs(layout.track.Locate(OnMap(rival(1).position())).lateral) < 1) return true;
    }
    return false;
  };
  EXPECT_FALSE(strand(120));
  EXPECT_TRUE(strand(layout.track.length / 4));
}

TEST_F(Field, TheDragBehindACarGrowsAsTheGapClosesAndIsFullWithinTheEmergencyDistance) {
  const ConfiguracionNavegacionIA navigation;  // Its own distances, not those a circuit tunes.
  const struct {
    int option;
    float gap, speed, speed_ahead, drag;
  } cases[] = {
      {2, 6, 40, 40, 2},         // At the emergency distance, whatever the speeds.
      {1, 7, 40, 40, 2},         // Each option has its own.
      {0, 8.01f, 40, 40, 0},     // Outside it, a car no faster than the one ahead follows freely.
      {0, 19, 42.5f, 40, 0.5f},  // Half way from 30 m to 8 m, half the closing speed of full drag.
      {2, 18, 50, 40, 1},        // Half way to 6 m, and closing faster than 5 m/s.
      {2, 30.1f, 80, 40, 0},     // Too far.
      {2, 6, 40, 9.9f, 0},       // Nobody queues behind a car that has all but stopped.
      {2, 0, 40, 40, 0},
  };
  for (const auto& [option, gap, speed, speed_ahead, drag] : cases) {
    SCOPED_TRACE(testing::Message() << "option " << option << ", " << gap << " m");
    VariablesGlobalesOpciones::SetAgresividadIASeleccionada(option);
    EXPECT_NEAR(navigation.DragAproximacion(gap, speed, speed_ahead), drag, 1e-4);
  }
}

TEST_F(Field, ACarPullsOutToTheLeftPastASlowerOneUnlessAnotherIsAlongside) {
  Start(TipoModoJuego::CarreraRapida);
  HoldCars();
  // Each chaser behind a standing car on the straight after the line, the second with a car beside it. The first
  // overtaking test comes 5 s after lights out.
  const struct {
    int chaser, slow, alongside;
    float at;
  } pairs[] = {{1, 2, 0, 20}, {3, 4, 5, 120}};
  for (const auto& pair : pairs) {
    Place(rival(pair.slow), pair.at + 22, 0, 0);
    if (pair.alongside) Place(rival(pair.alongside), pair.at, -3.5f, 0);
    DriverOf(pair.chaser).SetCarrilActual(ControlMonoplazaIA::kCarrilCentral);
    rival(pair.chaser).Get<Body>()->SetFrozen(false);
  }
  for (float seconds = 0; seconds < 6; seconds += 0.1f) {
    for (const auto& pair : pairs) Place(rival(pair.chaser), pair.at, 0, 30);
  }
  EXPECT_EQ(DriverOf(1).GetCarrilActual(), ControlMonoplazaIA::kCarrilIzquierdo);
  EXPECT_EQ(DriverOf(3).GetCarrilActual(), ControlMonoplazaIA::kCarrilCentral);
}

}  // namespace
}  // namespace pelvanto
