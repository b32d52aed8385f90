/*
 * Runs whole races and judges the reports they return: whether they repeat for a seed, stay clean
 * and keep their lap times within bands. CleanRace is the common path, which runs a race, checks
 * it and hands the report on, while Race is called directly where only times or equality matter.
 * Some tests also read the game's globals, which supply the reference figures and the drivers'
 * stops.
 */
#include "rig/lib/race.hpp"

#include <gmock/gmock.h>

#include "driving/tyres/neumaticos.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto::rig {
namespace {

using testing::Combine;
using testing::Range;
using testing::Values;

// Neither check ends the test: the report is returned even from a race that was not clean.
Report CleanRace(const Options& options) {
  Report race = Race(options);
  EXPECT_TRUE(race["clean"]) << race.dump();
  EXPECT_THAT(race["log_errors"], testing::IsEmpty());
  return race;
}

/// The computer cars' best laps, the fastest first.
std::vector<double> RivalsBestLaps(const Report& race) {
  std::vector<double> laps;
  for (const Report& car : race["cars"]) {
    if (car["tag"] != "Player") laps.push_back(car["best_lap_s"]);
  }
  std::ranges::sort(laps);
  return laps;
}

TEST(Race, TheSameSeedGivesTheSameRace) {
  const Report first = CleanRace({.seed = 5, .laps = 1})["cars"];
  EXPECT_EQ(Race({.seed = 5, .laps = 1})["cars"], first);
  // Without another seed that changes the result, the equality above would also hold if the seed
  // were ignored.
  EXPECT_NE(Race({.seed = 6, .laps = 1})["cars"], first);
}

// On a phone the autopilot holds the on-screen pedals and arrows in place of the keys, and they drive alike.
TEST(Race, OnAPhoneTheThumbsDriveAsTheKeysDo) {
  EXPECT_EQ(CleanRace({.seed = 5, .laps = 1, .touch = true})["cars"], Race({.seed = 5, .laps = 1})["cars"]);
}

class SlowModel : public testing::TestWithParam<int> {};

TEST_P(SlowModel, PerformsAsTheGarageSaysAndRacesCleanly) {
  const float top_speed = VariablesGlobalesCoches::ModificadoresParametrosCoche(0, GetParam());
  const Report run = Straight({.car = GetParam()});
  // The margin is 3% of the garage's figure: a listed 300 km/h allows 291 to 309.
  EXPECT_NEAR(run["top_speed_kmh"], top_speed, 0.03f * top_speed);
  EXPECT_NEAR(run["zero_to_100_s"], VariablesGlobalesCoches::ModificadoresParametrosCoche(1, GetParam()), 0.5f);
  CleanRace({.car = GetParam(), .difficulty = 3});
}

INSTANTIATE_TEST_SUITE_P(Every, SlowModel, Range(0, kNumeroModelos));

class SlowField : public testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(SlowField, RacesCleanlyAndOvertakes) {
  const auto [seed, difficulty, driving] = GetParam();
  EXPECT_GT(CleanRace({.seed = std::uint64_t(seed), .difficulty = difficulty, .driving = driving})["overtakes"], 5);
}

// Range leaves out its end, so seeds 1 to 3 with two difficulties and two kinds of driving make 12
// races.
INSTANTIATE_TEST_SUITE_P(Seeds, SlowField, Combine(Range(1, 4), Values(0, 3), Values(0, 1)));

TEST(SlowRace, LapTimesMatchTheGeneratedOnesAndABeginnerKeepsUp) {
  const double reference = VariablesGlobales::GetTiempoClasificacionCircuito(0);
  const double extreme = RivalsBestLaps(Race({.difficulty = 3})).front();
  // The band is from the reference to 4 s above it, so a rival that beats the reference fails too.
  EXPECT_NEAR(extreme, reference + 2, 2);
  // Simulation driving adds five seconds to the generated laps.
  EXPECT_NEAR(RivalsBestLaps(Race({.difficulty = 3, .driving = kConduccionSimulacion})).front(), reference + 5 + 2, 2);

  const Report amateur = Race({.difficulty = 0});
  const std::vector<double> laps = RivalsBestLaps(amateur);
  // The best amateur lap has to be 5 to 12 s slower than the best extreme one.
  EXPECT_NEAR(laps.front() - extreme, 8.5, 3.5);
  // The laps are sorted, so this index is the middle of the field.
  EXPECT_LE(amateur["cars"][0]["best_lap_s"], laps[laps.size() / 2] + 1);
}

TEST(SlowRace, OverTwentyLapsEveryCarStopsForTyres) {
  const Report race = CleanRace({.laps = 20});
  for (const Report& car : race["cars"]) EXPECT_GE(car["pit_stops"], 1) << car["tag"];
}

TEST(SlowRace, IsCleanWhenStartedInHeavyRain) { CleanRace({.laps = 5, .weather = 3, .wet_start = true}); }

TEST(SlowRace, IsCleanWhenItTurnsToRainAndTheFieldStopsForWetTyres) {
  CleanRace({.laps = 10, .difficulty = 1, .weather = 3});
  const auto for_wet_tyres = [](const ParadaCambioNeumatico& stop) {
    return Neumaticos::TipoCoincideConOptimo(stop.GetNeumaticoParada(), TipoNeumaticoOptimo::lluvia);
  };
  // The stops come from the global drivers, not from the report, so this has to follow the race it
  // judges.
  for (const Piloto& driver : VariablesGlobales::array_pilotos) {
    EXPECT_TRUE(std::ranges::any_of(driver.lista_paradas, for_wet_tyres)) << driver.tag_piloto;
  }
}

TEST(SlowRace, TheFastestCarsStayOffTheWallsOfTheShortOval) {
  const Report race = CleanRace({.circuit = 23, .car = 9, .upgraded = true, .laps = 5, .difficulty = 3});
  // The limit below is for the whole field together, not for each car.
  int wall_hits = 0;
  for (const Report& car : race["cars"]) wall_hits += car["wall_hits"].get<int>();
  EXPECT_LE(wall_hits, 2);  // Now and then one car nudges another into a spin.
}

}  // namespace
}  // namespace pelvanto::rig
