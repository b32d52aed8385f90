#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// Builds the garages, the pit wall's stands, the paddock's trucks and the start gantry.
void BuildPits(Site& site);

/// The corners of the paddock behind the garages, anticlockwise seen from above.
std::vector<Vec3> PaddockCorners(const Site& site);

/// Where the race-control tower stands (PitTowerMesh), its -z towards the road.
Pose PitTowerPose(const Site& site);

inline constexpr int kStartLights = 5;
/// The lit lamps of one start light, in the world; light 0 is on the drivers' left.
MeshData StartLightMesh(const Track& track, int light);

}  // namespace pelvanto
