#pragma once

#include <array>
#include <vector>

#include "art/circuit/site.hpp"
#include "platform/render/terrain.hpp"

namespace pelvanto {

/// The materials of one circuit scene, and the textures that can be swapped into them.
struct CircuitMaterials {
  CircuitMaterials(const CircuitFile& file, const CircuitLook& look);

  const MaterialPtr& operator[](Finish finish) const { return finishes[int(finish)]; }

  std::array<MaterialPtr, kFinishes> finishes;
  MaterialPtr dry_road, wet_road;
  MaterialPtr water, paddock;
  TerrainLayerPtr grass, sand, earth;
  MaterialPtr distance_board;
  MaterialPtr barrier;
  std::vector<MaterialPtr> sponsors;

  std::vector<TexturePtr> asphalts, terraces, grandstands, adverts, facades, lamp_bases;
};

}  // namespace pelvanto
