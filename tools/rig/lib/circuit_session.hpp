#pragma once

#include "art/circuit/circuit_layout.hpp"
#include "rig/lib/session.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto::rig {

/// The circuit that the options name. Throws CircuitError when it cannot be raced.
CircuitLayout ChosenCircuit(const Options& options);

/// Makes the choices that the menus would, in the session's weather, and goes straight to the circuit. Without
/// `tyres` the player starts on those that the game proposes.
void EnterCircuit(Session& session, const CircuitLayout& layout, TipoModoJuego mode = TipoModoJuego::CarreraRapida,
                  std::optional<TipoNeumatico> tyres = {});

void AwaitLightsOut(Session& session);

}  // namespace pelvanto::rig
