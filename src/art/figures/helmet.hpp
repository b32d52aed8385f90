#pragma once

// A helmet is centred on the origin and faces +z. Its texture runs round it from the back, and from crown to neck.

#include "platform/render/mesh.hpp"

namespace pelvanto {

MeshData HelmetShell();
MeshData HelmetVisor();
/// In the key colours of a team.
Bitmap PaintHelmet();

}  // namespace pelvanto
