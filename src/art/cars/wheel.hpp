#pragma once

// A wheel turns about x, and its outer face is towards +x.

#include "art/cars/car_design.hpp"
#include "platform/render/texture.hpp"

namespace pelvanto {

/// Soft, medium, hard, intermediate, wet and the stock car's.
inline constexpr int kTyreCompounds = 6;
enum class Tread { kSlick, kIntermediate, kWet };

/// Both are as wide as the front wheels, with `sides` round them: far fewer do for a wheel a few car lengths away.
inline constexpr int kTyreSides = 32, kRimSides = 20;
MeshData TyreMesh(const Wheels& wheels, int sides = kTyreSides);
MeshData RimMesh(const Wheels& wheels, int sides = kRimSides);
MeshData FarWheel(float width);
/// Eight-sided and square-shouldered, for a wheel a few pixels across.
MeshData PlainWheel(float width);

TexturePtr TyreTexture(int compound);
TexturePtr TreadNormalMap(Tread tread);

}  // namespace pelvanto
