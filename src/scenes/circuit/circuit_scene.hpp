#pragma once

#include "art/circuit/circuit_layout.hpp"

namespace pelvanto {

class World;

/// Fills an empty world with a circuit and a session of the current game mode on it.
void BuildCircuitScene(World& world, const CircuitLayout& layout);

/// Registers the scenes of the game's own circuits.
void RegisterCircuitScenes(World& world);

}  // namespace pelvanto
