#include "rig/lib/race.hpp"

#include <ctime>

#include "driving/player/control_coche_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "race/referee/game_logic.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"
#include "rig/lib/steward.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto::rig {
namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

constexpr float kRunLength = 3000;  // m: enough to come within a thousandth of the top speed.
constexpr char kProvingGround[] = R"({"setting": "dry", "width": 16, "centreline":
    [[0, 0, 0], [0, 0, 3600, 150], [320, 0, 3600, 150], [320, 0, -700, 150], [0, 0, -700, 150]]})";

}  // namespace

Report Race(const Options& options) {
  Session session(options);
  const double before_load = CpuSeconds();
  const CircuitLayout layout = ChosenCircuit(options);
  EnterCircuit(session, layout);
  const double loaded = CpuSeconds(), began = Time::now();

  const std::vector<Handle<Steward>> stewards = Steward::Board(session.world());
  Autopilot(session, layout).DriveToTheFlag();

  Report cars = Report::array();
  int overtakes = 0;
  for (const Steward* steward : stewards) {
    cars.push_back(steward->Write());
    for (const Steward* other : stewards) overtakes += steward->CountOvertakes(*other);
  }
  return {{"length_m", layout.track.length},
          {"load_cpu_s", loaded - before_load},
          {"simulated_s", Time::now() - began},
          {"cpu_s", CpuSeconds() - loaded},
          {"overtakes", overtakes},
          {"clean", IsClean(cars, Referencias::script_gamelogic->numero_vueltas_carrera)},
          {"cars", cars},
          {"log_errors", session.log_errors()}};
}

Report Straight(const Options& options) {
  constexpr float kLongestRun = 120;
  Session session(options);
  EnterCircuit(session, LayOutCircuit(ParseCircuit("proving ground", kProvingGround)), TipoModoJuego::Entrenamiento,
               TipoNeumatico::blandos);
  InputFeed::SetKey(Key::kUp, true);
  AwaitLightsOut(session);

  const ControlCochePlayer& car = *Referencias::script_coche_player;
  session.RunUntil([&] { return car.velocidad_rigidbody_km_h >= 100; }, kLongestRun, "100 km/h");
  const float zero_to_100 = car.tiempo_crono;
  float top_speed = 0;
  const auto at_the_end = [&] {
    top_speed = std::max(top_speed, car.velocidad_rigidbody_km_h);
    return car.distancia_recorrida > kRunLength;
  };
  session.RunUntil(at_the_end, kLongestRun, "the end of the straight");
  return {{"top_speed_kmh", top_speed}, {"zero_to_100_s", zero_to_100}, {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
