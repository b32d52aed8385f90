#pragma once

#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace pelvanto {

struct SetPiece {
  MeshPtr mesh;
  MaterialPtr material;
};

/// A round, dark studio lit by slanted bars of light. Its floor is at height 0, with a turntable in the middle.
std::vector<SetPiece> ShowroomPieces();

}  // namespace pelvanto
