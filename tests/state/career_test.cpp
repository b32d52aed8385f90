/*
 * Checks the championship table, tournaments, ranks, prize money and the credit balance. These
 * live in static state, which StateFixture sets up anew for each test, so a test writes through
 * the setters and then reads the derived results.
 */
#include <climits>
#include <numeric>
#include <set>

#include "state/state_fixture.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

using Career = StateFixture;
using Estadisticas = VariablesGlobalesEstadisticas;
using Torneos = VariablesGlobalesTorneos;

TEST_F(Career, TiesGoToThePlayerAndANewSeasonClearsTheOldOne) {
  // The arguments are driver, circuit and points. The player has 10 + 15 = 25, level with driver 2
  // and behind driver 21 with 26, so winning the tie means second place.
  Globales::SetPuntuacionMundial(0, 0, 10);
  Globales::SetPuntuacionMundial(0, 19, 15);
  Globales::SetPuntuacionMundial(1, 3, 1);
  Globales::SetPuntuacionMundial(2, 5, 25);
  Globales::SetPuntuacionMundial(3, 5, 2);
  Globales::SetPuntuacionMundial(21, 21, 26);
  EXPECT_EQ(Globales::ObtenerPuntosJugador(), 25);
  EXPECT_EQ(Globales::ObtenerPosicionJugador(), 2);
  // Drivers 0 and 1 form a team with 25 + 1 = 26 points. Drivers 2 and 3 have 27, and driver 21
  // brings his team 26, so the tie again leaves the player second.
  EXPECT_EQ(Globales::ObtenerPuntosConstructoresJugador(), 26);
  EXPECT_EQ(Globales::ObtenerPosicionConstructoresJugador(), 2);

  Globales::SetCircuitoActual(7);
  Globales::campeonato_ganado = true;
  Estadisticas::SetNumeroCarrerasGanadasMismoCampeonato(3, 9);
  Globales::ReiniciarCampeonato();
  EXPECT_EQ(Globales::GetEstadoMundial(), kEstadoEnCurso);
  EXPECT_EQ(Globales::GetCircuitoActual(), 0);
  EXPECT_EQ(Globales::ObtenerPuntosPiloto(21), 0);
  EXPECT_FALSE(Globales::campeonato_ganado);
  EXPECT_EQ(Estadisticas::GetNumeroCarrerasGanadasMismoCampeonato(3), 0);
}

TEST_F(Career, ATournamentDrawsFiveDifferentCalendarCircuits) {
  Globales::modo_juego = TipoModoJuego::Torneo;
  std::set<int> ever_drawn;
  for (int tournament = 0; tournament < 100; ++tournament) {
    // Leaves an old score behind on purpose, so that a restart which did not clear the table would
    // be noticed.
    Torneos::SetPuntuacionTorneo(21, 4, 25);
    Torneos::ReiniciarTorneo();
    ASSERT_EQ(Torneos::GetCarreraActualTorneo(), 0);
    ASSERT_EQ(Torneos::GetPuntuacionTorneo(21, 4), 0);
    std::set<int> drawn;
    for (int race = 0; race < kCarrerasTorneo; ++race) {
      Torneos::SetCarreraActualTorneo(race);
      drawn.insert(Globales::ObtenerIndiceCircuito());
      ASSERT_EQ(Torneos::GetDatosCarreraTorneo(race)[1], Torneos::kSinCorrer);
    }
    // The set drops repeats while the match also compares the number of elements, so a circuit
    // selected twice fails here.
    ASSERT_THAT(drawn, testing::UnorderedElementsAreArray(Torneos::array_circuitos_seleccionados));
    ever_drawn.merge(drawn);
  }
  // With an even draw of five out of twenty, a given circuit stays out of all hundred tournaments
  // with a chance of 0.75^100, about 3e-13.
  EXPECT_EQ(ever_drawn.size(), 20u);
}

TEST_F(Career, RanksFollowPrestige) {
  EXPECT_EQ(std::reduce(Estadisticas::array_puntos_logros.begin(), Estadisticas::array_puntos_logros.end()), 10160);
  // Checks both sides of a threshold: 199 points are still rank 0 and 200 are rank 1. The full
  // 10160 points stay at rank 8.
  for (const auto& [points, rank] : {std::pair{-5, 0}, {199, 0}, {200, 1}, {7999, 7}, {8000, 8}, {10160, 8}}) {
    Estadisticas::SetRangoActualPiloto(points);
    EXPECT_EQ(Estadisticas::GetRangoActualPiloto(), rank) << points;
  }
}

TEST_F(Career, PrizesGrowWithPlaceDifficultyAndDistance) {
  // Places count from 0. Places 3 and 12 earn the same 13125, and 40 laps on an oval pay less than
  // 20 laps elsewhere.
  const struct {
    int position, difficulty, laps;
    bool oval;
    int prize;
  } races[] = {{0, 0, 3, false, 40000},  {0, 0, 5, false, 70000},  {0, 3, 20, false, 375000}, {0, 3, 40, true, 150000},
               {1, 1, 10, false, 75000}, {2, 2, 10, false, 50000}, {3, 1, 5, false, 13125},   {12, 1, 5, false, 13125}};
  for (const auto& race : races) {
    EXPECT_EQ(VariablesGlobalesRecompensas::DineroConseguidoPrimerPuesto(race.position, race.difficulty, race.laps,
                                                                         race.oval),
              race.prize);
  }
}

TEST_F(Career, TheBalanceSaturates) {
  // A new installation holds 50000 credits, so taking off 25000 leaves 25000.
  EXPECT_EQ(Globales::SumarCreditos(-25000), 25000);
  // 25000 + INT_MAX does not fit in an int, so the sum has to stop at the limit instead of
  // wrapping to a negative balance.
  EXPECT_EQ(Globales::SumarCreditos(INT_MAX), INT_MAX);
  EXPECT_EQ(Globales::GetCreditos(), INT_MAX);
}

}  // namespace
}  // namespace pelvanto
