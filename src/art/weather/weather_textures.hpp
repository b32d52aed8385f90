#pragma once

#include <vector>

#include "platform/render/texture.hpp"

namespace pelvanto {

/// Drops of water on a lens, in several shapes.
std::vector<TexturePtr> ScreenDropTextures();

/// What a wet road mirrors: a grey sky over a ragged skyline with lamps in it.
TexturePtr WetReflectionTexture();

/// The light that floodlights throw on the ground, seen from above; see Lighting::light_map.
struct FloodlightMap {
  TexturePtr texture;
  Vec4 area;
};
/// `road` is points along all that must be lit, a few metres apart.
FloodlightMap MapFloodlights(std::vector<Vec3> road, std::vector<Vec3> lamps);

}  // namespace pelvanto
