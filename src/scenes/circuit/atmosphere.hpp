#pragma once

#include "scenes/circuit/circuit_world.hpp"

namespace pelvanto {

/// Adds a circuit's weather, sun, rain, floodlight switches and graphics levels. The weather is the one that
/// ClimaCarreraPrevia decided before the scene, when the player chose their tyres. It goes after Referencias.
void BuildAtmosphere(Object& game_logic, const CircuitLayout& layout, const CircuitWorld& circuit);

}  // namespace pelvanto
