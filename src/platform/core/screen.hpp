#pragma once

#include "platform/core/math.hpp"

namespace pelvanto {

/// What the game is drawn on. Screen positions are pixels from its bottom left corner.
struct Screen {
  /// In pixels. The engine keeps it up to date.
  static inline IVec2 size{1280, 720};
};

}  // namespace pelvanto
