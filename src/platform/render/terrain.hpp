#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

struct TerrainLayer {
  TexturePtr texture;
  float tiling = 1;  ///< Repeats for each unit of the ground's texture coordinates.
};

using TerrainLayerPtr = std::shared_ptr<TerrainLayer>;

/// The ground: patches that share one material, a base layer with perhaps a second over it, and small details.
class Terrain : public Component {
 public:
  /// The cells along each side of the map of weights, which repeats over the ground.
  static constexpr int kWeightCells = 64;

  /// The first running terrain of the world, or null.
  static Terrain* Active(World& world);

  /// What the patches are drawn with. The layers set its textures.
  MaterialPtr material = MakeMaterial(Shading::kMatte);

  /// `coarse`, if given, stands in from where its `error` (metres off the fine mesh) is within the pixel error.
  void AddPatch(MeshPtr fine, MeshPtr coarse = nullptr, float error = 0);
  /// Tufts, stones and the like: shown according to SetDetails.
  void AddDetail(MeshRenderer& detail) { details_.emplace_back(&detail); }

  const std::vector<TerrainLayerPtr>& layers() const { return layers_; }
  /// The base layer, then at most one more, which starts with no weight.
  void SetLayers(std::vector<TerrainLayerPtr> layers);
  /// How much of the second layer covers the base in each cell, 0..1.
  void SetWeights(const std::function<float(int x, int y)>& weight);
  float weight(int x, int y) const { return weights_.pixels.empty() ? 0 : weights_.at(x, y).r / 255.0f; }

  /// Shows that share (0..1) of the details, up to that distance.
  void SetDetails(float distance, float density);
  void SetPixelError(float pixels);
  /// From this distance on only the base layer is shown.
  void SetBaseMapDistance(float distance);

 private:
  struct Patch {
    Handle<MeshRenderer> fine, coarse;
    float error;
  };

  void ApplyPixelError(const Patch& patch) const;
  void ApplyLayerTiling();

  std::vector<Patch> patches_;
  std::vector<Handle<MeshRenderer>> details_;
  std::vector<TerrainLayerPtr> layers_;
  Bitmap weights_;
  float pixel_error_ = 5;
  float base_map_distance_ = 1000;
};

}  // namespace pelvanto
