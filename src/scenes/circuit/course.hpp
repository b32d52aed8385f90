#pragma once

#include "art/circuit/circuit_layout.hpp"

namespace pelvanto {

class World;

/// Adds the unseen marks that a race runs on: grid slots, waypoints, checkpoints and the triggers of the pit boxes.
void AddCourse(World& world, const CircuitLayout& layout);

}  // namespace pelvanto
