#pragma once

// Default liveries are clear where the body colour shows, and use kMagentaKey for the team's accent.

#include "art/cars/car_design.hpp"
#include "platform/render/bitmap.hpp"

namespace pelvanto {

/// The design's scheme and sponsors, projected on its body and laid out as that unwraps.
Bitmap PaintLivery(const CarDesign& design);
Bitmap PaintHaloLivery(bool striped);

}  // namespace pelvanto
