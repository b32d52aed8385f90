#pragma once

// The ground between the walls: what the wheels touch, what the eye sees, and the lines that the walls follow.

#include <vector>

#include "art/circuit/site.hpp"

namespace pelvanto {

enum class Surface { kRoad, kPitLane, kKerb, kVerge, kRunOff };
inline constexpr int kSurfaces = 5;

/// The triangles of each Surface, for colliders.
std::array<MeshData, kSurfaces> BuildSolidGround(const CircuitLayout& layout);

/// Lays the asphalt, the kerbs, the verges, the run-off and all that is painted on them.
void LayGround(Site& site);

/// Fills the player's pit box.
inline constexpr Color kPlayerBoxPaint = Color::Hex(0xC83232);

inline constexpr float kWallHeight = 1.25f;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kPitWallThickness = 1;

/// The foot of one side's wall, closed. Pieces are whole numbers of adverts long, and shorter in corners.
std::vector<Vec3> WallLine(const Track& track, Side side);
/// The middle of the wall between the road and the pit lane, open.
std::vector<Vec3> PitWallLine(const CircuitLayout& layout);

}  // namespace pelvanto
