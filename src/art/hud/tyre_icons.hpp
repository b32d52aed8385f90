#pragma once

#include "platform/render/texture.hpp"

namespace pelvanto {

/// The badge of a compound: 0 soft, 1 medium, 2 hard, 3 intermediate, 4 wet, 5 the stock car's.
TexturePtr TyreIcon(int compound);
/// The colour of its band.
Color TyreColor(int compound);

}  // namespace pelvanto
