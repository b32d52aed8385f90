#pragma once

#include "scenes/circuit/circuit_world.hpp"

namespace pelvanto {

/// Adds a circuit's weather, sun, rain, floodlight switches and graphics levels. It decides the weather as it is
/// created, so it goes after Referencias and before the grid, whose tyres depend on it.
void BuildAtmosphere(Object& game_logic, const CircuitLayout& layout, const CircuitWorld& circuit);

}  // namespace pelvanto
