#pragma once

#include <memory>
#include <string_view>

#include "platform/render/texture.hpp"

namespace pelvanto {

/// What the menus show of a circuit.
struct CircuitCard {
  float kilometres = 0;
  TexturePtr flag;
  /// White on nothing, with the start line in red: one for a tile, one for half a screen.
  TexturePtr small_outline, large_outline;
};

/// From the circuit's file. Throws CircuitError when that cannot be raced.
std::shared_ptr<const CircuitCard> CardOfCircuit(std::string_view scene_name);

}  // namespace pelvanto
