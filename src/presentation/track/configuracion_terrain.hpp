#pragma once

#include <vector>

#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

/// The land around a circuit, on the object that draws it. Its mesh is a grid, row by row.
class Terreno : public Component {
 public:
  /// A tint laid over the land, with its weight 0..1 at each vertex. The first layer is the land's own colours.
  struct Capa {
    std::string nombre;
    Color color{};
    std::vector<float> pesos{};
  };

  MeshData suelo;
  int columnas = 1;
  std::vector<Capa> capas;
  /// Undergrowth, each mesh in no order, so that any part of it is evenly spread.
  std::vector<Handle<MeshRenderer>> detalles;

  /// Shows the layers as they now are.
  void Pintar();
  /// Keeps a share, 0..1, of the undergrowth and draws it within `distancia` metres.
  void AjustarDetalles(float distancia, float densidad);
};

/// Sets the terrain up for the graphics level.
class ConfiguracionTerrain : public Component {
 public:
  float distancia_detalles = 400;  ///< m
  float densidad_detalles = 1;     ///< 0..1
  std::string layer_base_hierba;
  /// Added at the highest level, on grass.
  Terreno::Capa layer_extra;

  static void RemoveAdditionalLayers(Terreno& terreno);
  void AddExistingLayerToTerrain(Terreno& terreno) const;
  static void ApplyRandomTextureDistribution(Terreno& terreno);

 private:
  void OnStart() override;
};

}  // namespace pelvanto
