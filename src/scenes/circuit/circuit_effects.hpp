#pragma once

#include "scenes/circuit/circuit_world.hpp"

namespace pelvanto {

/// The circuit's own sounds, and what switches the field's engines, rain lights and name tags. "GameLogic" has its
/// rules and its interface already.
void AddCircuitEffects(Object& game_logic, const CircuitWorld& circuit);

}  // namespace pelvanto
