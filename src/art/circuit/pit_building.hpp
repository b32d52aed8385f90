#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// Builds the garages, the pit wall's stands, the paddock's trucks and the start gantry.
void BuildPits(Site& site);

/// The corners of the paddock behind the garages, anticlockwise seen from above.
std::vector<Vec3> PaddockCorners(const Site& site);

inline constexpr int kPitTowers = 4;
/// One of the race-control towers, to stand at PitTowerPose.
MeshData PitTowerMesh(int variant, Color accent);
Pose PitTowerPose(const Site& site);

inline constexpr int kStartLights = 5;
/// The lit lamps of one start light, in the world; light 0 is on the drivers' left.
MeshData StartLightMesh(const Track& track, int light);

}  // namespace pelvanto
