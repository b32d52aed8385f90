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

}  // namespace
}  // namespace pelvanto
