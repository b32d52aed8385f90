#pragma once

#include "art/circuit/circuit_layout.hpp"
#include "rig/lib/session.hpp"

namespace pelvanto::rig {

// The way from the menus to a circuit and back, through the real buttons.

/// From the start to the main menu, with the guide of a first start closed.
void ReachMainMenu(Session& session);
/// From the pre-load scene, or the press that leads to it, until the circuit has loaded. Returns its layout.
CircuitLayout AwaitCircuit(Session& session);
/// From anywhere in a session, drives it to its end and goes on to the summary.
void FinishSession(Session& session, const CircuitLayout& layout);
/// From the menu before a session, drives it to its end and goes on to the summary.
void RunSession(Session& session);

}  // namespace pelvanto::rig
