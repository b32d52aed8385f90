#include "rig/lib/shot.hpp"

#include "platform/core/time.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

/// A quick race, with the autopilot at the wheel.
void RaceFor(Session& session, const ShotOptions& shot) {
  const CircuitLayout layout = ChosenCircuit(session.options());
  EnterCircuit(session, layout);
  const double end = Time::real_now() + shot.at;
  while (shot.view && Referencias::script_cambio_camara->estado_camara != *shot.view) {
    if (Time::real_now() > end + 1) throw std::runtime_error(fmt::format("this car has no view {}", *shot.view));
    session.PressKey(Key::kC);
  }
  Autopilot autopilot(session, layout);
  while (Time::real_now() < end && Referencias::player) autopilot.Drive();
}

}  // namespace

Report Shot(Options options, const ShotOptions& shot) {
  const auto& circuits = VariablesGlobales::array_nombres_escenas_circuitos;
  const auto circuit = std::ranges::find(circuits, shot.scene);
  if (circuit != circuits.end()) options.circuit = int(circuit - circuits.begin());

  Session session(options, Session::Picture::kOffscreen);
  if (circuit != circuits.end()) {
    RaceFor(session, shot);
  } else {
    session.Load(shot.scene);
    session.Run(shot.at);
  }
  session.SavePicture(shot.out);
  return {{"file", shot.out}, {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
