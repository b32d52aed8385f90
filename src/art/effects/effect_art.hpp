#pragma once

// What the cars' effects are made of. Each is made once and shared.

#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace pelvanto {

enum class Sprite {
  kCloud,    ///< Spray and smoke; takes the scene's light.
  kGlow,     ///< Flames.
  kSpark,    ///< Covers what is behind it, so that it shows against a sunlit wall.
  kRedLamp,  ///< A rain light with its halo.
  kDrop,     ///< Water on paint.
};
MaterialPtr SpriteMaterial(Sprite sprite);

/// A square of that side that faces -z.
MeshPtr SpriteSquare(float side);

inline constexpr int kShardShapes = 4;
/// A jagged piece of bodywork that lies in the x-y plane.
MeshPtr Shard(int shape);

inline constexpr int kDropPatches = 16;
/// Each is a sprinkling of drops over the upper side of a model's bodywork, thickest where the driver sees it.
std::shared_ptr<const std::vector<MeshPtr>> DropsOnBody(int model);

/// Faint bands of light and shade about mid grey, as of things that pass overhead.
TexturePtr PassingLightTexture();

}  // namespace pelvanto
