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
/// From the seat a front tyre's round is mostly hidden, and it is over a metre away.
inline constexpr int kInboardTyreSides = 24;
MeshData TyreMesh(const Wheels& wheels, int sides = kTyreSides);
MeshData RimMesh(const Wheels& wheels, int sides = kRimSides);
/// What of a rim shows past its tyre to an eye inboard of the wheel, as the cockpit's are: the inner face of its drum,
/// as RimMesh has it. The tyre and the drum hide all the rest.
MeshData RimSeenFromInboard(const Wheels& wheels);
MeshData FarWheel(float width);
/// Eight-sided and square-shouldered, for a wheel a few pixels across.
MeshData PlainWheel(float width);

TexturePtr TyreTexture(int compound);
TexturePtr TreadNormalMap(Tread tread);

}  // namespace pelvanto
