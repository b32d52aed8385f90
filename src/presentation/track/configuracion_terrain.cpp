/*
 * Applies detail and distance settings to the active terrain, then cuts its layers to the first
 * and, at graphics level 3, blends in a second. A world with no active terrain is left alone.
 */
#include "presentation/track/configuracion_terrain.hpp"

#include "state/referencias.hpp"

namespace pelvanto {

void ConfiguracionTerrain::OnStart() {
  constexpr int kNivelMaximo = 3;
  Terrain* terrain_base = Terrain::Active(world());
  if (!terrain_base) return;
  terrain_base->SetDetails(distancia_detalles, densidad_detalles);
  terrain_base->SetBaseMapDistance(base_map_distance);
  terrain_base->SetPixelError(pixel_error);
  RemoveAdditionalLayers(*terrain_base);
  if (Referencias::nivel_grafico_guardado == kNivelMaximo) AddExistingLayerToTerrain(*terrain_base);
}

void ConfiguracionTerrain::RemoveAdditionalLayers(Terrain& terreno) {
  if (terreno.layers().size() > 1) terreno.SetLayers({terreno.layers()[0]});
}

void ConfiguracionTerrain::AddExistingLayerToTerrain(Terrain& terreno) const {
  // Terrain whose first layer is not the configured grass keeps that single layer.
  if (terreno.layers().empty() || terreno.layers()[0] != layer_base_hierba) return;
  terreno.SetLayers({layer_base_hierba, layer_extra});
  ApplyRandomTextureDistribution(terreno);
}

void ConfiguracionTerrain::ApplyRandomTextureDistribution(Terrain& terreno) {
  constexpr float kFrecuencia = 1.5f, kPesoMaximo = 0.3f;
  // Cell (2, 4) samples the noise at (3, 6); a sample of 0.5 gives a weight of 0.15.
  terreno.SetWeights(
      [](int a, int b) { return PerlinNoise(kFrecuencia * float(a), kFrecuencia * float(b)) * kPesoMaximo; });
}

}  // namespace pelvanto
