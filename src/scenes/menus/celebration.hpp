#pragma once

#include "art/menus/showroom_art.hpp"
#include "platform/scene/object.hpp"

namespace pelvanto {

/// A new child that shows `piece`.
Object& AddProp(Object& parent, std::string name, const SetPiece& piece, const Vec3& position = {});

/// A new child from which confetti falls over an area of that size, centred below `position`.
Object& AddConfetti(Object& parent, const Vec3& position, const Vec2& area, float piece_size);

}  // namespace pelvanto
