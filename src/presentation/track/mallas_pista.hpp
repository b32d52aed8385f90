#pragma once

// Components that make or rework a circuit's meshes, once, when its scene loads.

#include <vector>

#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

/// Fills a convex polygon, whose corners run anticlockwise seen from above, with a new object "GeneratedMesh".
class MeshOnTerrain : public Component {
 public:
  std::vector<Handle<Object>> inputTransforms;
  MaterialPtr meshMaterial;
  float heightOffset = 0;  ///< m
  Vec2 textureTiling{1, 1};

  void CreateMeshOnTerrain();

 private:
  void OnStart() override { CreateMeshOnTerrain(); }
};

/// Repeats a texture along a stretched parent, so that it keeps its proportions.
class TexturaAdaptable : public Component {
 public:
  float factor_ancho_alto = 4;

 private:
  void OnStart() override;
};

/// Shows one of a texture's four columns on a mesh whose four vertices are left, right, left, right.
class TexturaMapeadaUV : public Component {
 public:
  float indice_elemento_textura = 0;

 private:
  void OnStart() override;
};

/// Gives a board one of several materials at random.
class MaterialLetrero : public Component {
 public:
  std::vector<MaterialPtr> array_materiales;
  std::vector<Handle<MeshRenderer>> array_renderer;

 private:
  void OnCreate() override;
};

/// Replaces the renderers of its object and all below it with one for each material.
class CombineChildrenSombras : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;
  bool aplicar_retardo = false;
  int layer = 0;
  bool establecer_layer = false;

  Routine Combinar();

 private:
  void OnStart() override { Start(Combinar()); }
  void Mostrar(Object& destino, MeshData malla, MaterialPtr material) const;
};

}  // namespace pelvanto
