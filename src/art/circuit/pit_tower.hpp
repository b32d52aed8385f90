#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

inline constexpr int kPitTowers = 4;

/// A race-control tower in its own axes: it stands on the origin and faces the road along -z.
struct PitTowerMeshes {
  MeshData solid;    ///< Vertex colours alone, drawn like Finish::kMassive.
  MeshData glazing;  ///< Windows on FacadeTexture, drawn like Finish::kFacade, so that they light up by night.
};

/// One of the four towers, topped in the manner of the garages' roof. The plainer scenery gets fewer facets and
/// leaves out the railings and the masts.
PitTowerMeshes PitTowerMesh(int variant, const CircuitLook& look, Scenery scenery = Scenery::kFull);

}  // namespace pelvanto
