#pragma once

#include "platform/render/texture.hpp"

namespace pelvanto {

/// The badge of an achievement, 0..39, with the number that it asks for.
TexturePtr AchievementBadge(int achievement, int target);
TexturePtr LockedBadge();

}  // namespace pelvanto
