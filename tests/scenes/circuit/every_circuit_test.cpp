/*
 * Runs a three-lap race on each circuit through Race and checks the report it returns. RaceCleanly
 * holds the checks that both tests share, so a test sets its options first and then calls it once.
 */
#include <gtest/gtest.h>

#include "rig/lib/race.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

class SlowEveryCircuit : public testing::TestWithParam<int> {
 protected:
  SlowEveryCircuit() {
    options.circuit = GetParam();
    options.laps = 3;
  }

  Report RaceCleanly() {
    Report race = Race(options);
    EXPECT_EQ(race["clean"], true) << race.dump(1);
    EXPECT_EQ(race["cars"][0]["wall_hits"], 0);
    EXPECT_EQ(race["log_errors"], Report::array());
    return race;
  }

  Options options;
};

TEST_P(SlowEveryCircuit, TheFastestFieldRacesCleanlyJustAboveTheReferenceLap) {
  options.difficulty = 3;
  const Report cars = RaceCleanly()["cars"];
  // Circuits past the end of the reference table have no time to compare with, so for them the
  // clean race is the whole test.
  if (GetParam() >= int(VariablesGlobales::array_tiempos_clasificacion_ia_predeterminados.size())) return;

  float fastest = kInfinity;
  for (std::size_t car = 1; car < cars.size(); ++car) fastest = std::min(fastest, cars[car]["best_lap_s"].get<float>());
  // A reference of 74 s accepts a fastest lap from 74 to 78 s.
  EXPECT_NEAR(fastest, VariablesGlobales::GetTiempoClasificacionCircuito(GetParam()) + 2, 2);
}

TEST_P(SlowEveryCircuit, ARaceStartedInHeavyRainIsClean) {
  options.weather = 3;
  options.wet_start = true;
  RaceCleanly();
}

INSTANTIATE_TEST_SUITE_P(, SlowEveryCircuit, testing::Range(0, kNumeroCircuitos), [](const auto& circuit) {
  return VariablesGlobales::array_nombres_escenas_circuitos[circuit.param];
});

}  // namespace
}  // namespace pelvanto::rig
