#pragma once

// A helmet is centred on the origin and faces +z. Its texture runs round it from the back, and from crown to neck.

#include "platform/render/mesh.hpp"

namespace pelvanto {

/// `close_up` for a figure that the camera comes close to; a car's driver is kept within the car's budget.
MeshData HelmetShell(bool close_up = false);
MeshData HelmetVisor();
/// In the key colours of a team.
Bitmap PaintHelmet();

}  // namespace pelvanto
