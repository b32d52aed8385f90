#pragma once

#include "art/circuit/circuit_materials.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

/// Adds the two walls of the lap, the pit wall and the boards behind them, merged into a few meshes. The ground's
/// colliders must be there already.
void AddWallsAndBoards(Object& circuit, const Site& site, const CircuitMaterials& materials);

}  // namespace pelvanto
