#pragma once

#include "platform/render/terrain.hpp"

namespace pelvanto {

/// Sets the scene's terrain up for the graphics level.
class ConfiguracionTerrain : public Component {
 public:
  float pixel_error = 2;
  float distancia_detalles = 400;  ///< m
  float densidad_detalles = 1;     ///< 0..1
  float base_map_distance = 600;   ///< m
  TerrainLayerPtr layer_base_hierba;
  /// Added at the highest level, on grass.
  TerrainLayerPtr layer_extra;

  static void RemoveAdditionalLayers(Terrain& terreno);
  void AddExistingLayerToTerrain(Terrain& terreno) const;
  static void ApplyRandomTextureDistribution(Terrain& terreno);

 private:
  void OnStart() override;
};

}  // namespace pelvanto
