#pragma once

#include "art/circuit/site.hpp"
#include "platform/render/texture.hpp"

namespace pelvanto {

/// One square for each kind of tree that the look has, side by side.
TexturePtr TreeTexture(const CircuitLook& look);

/// Plants woods, avenues and bushes on all ground that is still free.
void PlantTrees(Site& site);

}  // namespace pelvanto
