#pragma once

#include "art/menus/showroom_art.hpp"

namespace pelvanto {

inline constexpr int kTrophyDesigns = 16;

// Each stands on its origin and faces -z.

/// No two designs are alike, and the later are the grander: from 0.5 to 0.75 m high.
SetPiece Trophy(int design);
SetPiece Bottle();

}  // namespace pelvanto
