#pragma once

#include "art/menus/showroom_art.hpp"

namespace pelvanto {

// The podium faces -z, with its stage at height 0.

/// The middle of the top of a step; 0 is the winner's.
Vec3 PodiumStep(int place);
inline constexpr float kPodiumStepDepth = 1.3f;
/// The z of the wall behind it.
inline constexpr float kPodiumWall = 1.7f;

/// The stage, the steps, the wall and the building round them.
std::vector<SetPiece> PodiumPieces(const TexturePtr& flag);

}  // namespace pelvanto
