#pragma once

// A helmet is centred on the origin and faces +z. Its texture runs round it from the back, and from crown to neck.

#include "platform/render/mesh.hpp"

namespace pelvanto {

/// With `sides` round it: twice as many for a figure that the camera comes close to, a third as many for a driver a
/// few car lengths away.
inline constexpr int kHelmetSides = 24;
MeshData HelmetShell(int sides = kHelmetSides);
MeshData HelmetVisor();
/// In the key colours of a team.
Bitmap PaintHelmet();

}  // namespace pelvanto
