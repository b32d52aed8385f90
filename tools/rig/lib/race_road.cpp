#include "rig/lib/race_road.hpp"

#include "menus/shell/escenas.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/hands.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {

void ReachMainMenu(Session& session) {
  session.AwaitScene(escenas::kMenuPrincipal);
  if (CanPress(session, "BotonContinuarGuia")) Press(session, "BotonContinuarGuia");
}

CircuitLayout AwaitCircuit(Session& session) {
  const std::string& scene =
      VariablesGlobales::array_nombres_escenas_circuitos.at(VariablesGlobales::ObtenerIndiceCircuito());
  session.AwaitScene(scene);
  return LayOutCircuit(ReadCircuit(CircuitPath(scene)));
}

void FinishSession(Session& session, const CircuitLayout& layout) {
  constexpr float kLongestFarewell = 40;

  Autopilot(session, layout).DriveToTheFlag();
  session.AwaitScene(escenas::kResumen, kLongestFarewell);
}

void RunSession(Session& session) {
  Press(session, "BotonContinuar");
  FinishSession(session, AwaitCircuit(session));
}

}  // namespace pelvanto::rig
