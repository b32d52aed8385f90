/*
 * Turns the ground's settings into draw distances on mesh renderers and into textures and tilings
 * on the one material that the patches share. The pixel error and the base map distance are stored
 * as well as applied, so patches and layers added later pick them up. SetLayers discards the
 * weights, so SetWeights has to come after it.
 */
#include "platform/render/terrain.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Pixels that a metre covers from a metre away, on a common screen with a common lens.
constexpr float kPixelsPerRadian = 700;

}  // namespace

Terrain* Terrain::Active(World& world) { return world.FindComponent<Terrain>(); }

void Terrain::AddPatch(MeshPtr fine, MeshPtr coarse, float error) {
  const auto add = [this](MeshPtr mesh) {
    auto& renderer = object().Add<MeshRenderer>(std::move(mesh), material);
    renderer.casts_shadows = false;
    return &renderer;
  };
  patches_.push_back({add(std::move(fine)), coarse ? add(std::move(coarse)) : nullptr, error});
  ApplyPixelError(patches_.back());
}

void Terrain::SetLayers(std::vector<TerrainLayerPtr> layers) {
  layers_ = std::move(layers);
  weights_ = {};
  material->Set(property::kLayerWeights, TexturePtr());
  material->Set(property::kLayerTex, layers_.size() > 1 ? layers_[1]->texture : nullptr);
  if (layers_.empty()) return;
  material->Set(property::kMainTex, layers_[0]->texture);
  material->Set(property::kTiling, Vec4(layers_[0]->tiling, layers_[0]->tiling, 0, 0));
  ApplyLayerTiling();
}

void Terrain::SetWeights(const std::function<float(int, int)>& weight) {
  weights_ = Bitmap(kWeightCells, kWeightCells);
  for (int y = 0; y < kWeightCells; ++y) {
    for (int x = 0; x < kWeightCells; ++x) weights_.at(x, y) = Rgba::From({weight(x, y), 0, 0});
  }
  material->Set(property::kLayerWeights, Texture::From("terrain weights", weights_, {.is_color = false}));
}

void Terrain::SetDetails(float distance, float density) {
  float owed = 0;
  for (const Handle<MeshRenderer>& detail : details_) {
    if (!detail) continue;
    // Carries the fraction from one detail to the next, which spreads the shown ones evenly: at
    // 0.75 the sums are 0.75, 1.5, 1.25 and 1, so the first is hidden and the next three are
    // shown.
    owed += density;
    detail->SetEnabled(owed >= 1);
    detail->max_distance = distance;
    owed -= std::floor(owed);
  }
}

void Terrain::SetPixelError(float pixels) {
  pixel_error_ = pixels;
  for (const Patch& patch : patches_) ApplyPixelError(patch);
}

void Terrain::SetBaseMapDistance(float distance) {
  base_map_distance_ = distance;
  ApplyLayerTiling();
}

void Terrain::ApplyPixelError(const Patch& patch) const {
  if (!patch.fine || !patch.coarse) return;
  const float radius = glm::length(patch.fine->mesh->bounds().size()) / 2;
  // The distance at which the error shrinks to the allowed pixels, plus the patch's radius: 0.1 m
  // at 5 pixels gives 0.1 * 700 / 5 = 14 m beyond it. The floor of 1 pixel keeps a zero setting
  // from dividing by zero.
  const float distance = radius + patch.error * kPixelsPerRadian / std::max(pixel_error_, 1.0f);
  // The two centres differ a little, so the ranges overlap rather than leave a hole.
  const float overlap = glm::distance(patch.fine->mesh->bounds().centre(), patch.coarse->mesh->bounds().centre());
  patch.fine->max_distance = distance + overlap;
  patch.coarse->min_distance = distance;
}

void Terrain::ApplyLayerTiling() {
  if (layers_.size() < 2) return;
  material->Set(property::kLayerTiling, Vec4(layers_[1]->tiling, 1.0f / kWeightCells, 1 / base_map_distance_, 0));
}

}  // namespace pelvanto
