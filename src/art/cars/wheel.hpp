#pragma once

// A wheel turns about x, and its outer face is towards +x.

#include "art/cars/car_design.hpp"
#include "platform/render/texture.hpp"

namespace pelvanto {

/// Soft, medium, hard, intermediate, wet and the stock car's.
inline constexpr int kTyreCompounds = 6;
enum class Tread { kSlick, kIntermediate, kWet };

/// Both are as wide as the front wheels.
MeshData TyreMesh(const Wheels& wheels);
MeshData RimMesh(const Wheels& wheels);
MeshData FarWheel(float width);

TexturePtr TyreTexture(int compound);
TexturePtr TreadNormalMap(Tread tread);

}  // namespace pelvanto
