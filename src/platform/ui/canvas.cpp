/*
 * Canvases are listed in the world's Interface while enabled; CanvasGroup and Mask can only narrow
 * the Surroundings they are given.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/interface.hpp"

namespace pelvanto {

float Canvas::scale() {
  // A screen of 960 by 1080 gives ratios 0.5 and 1, so the scale is 0.5.
  const Vec2 ratio = Vec2(glm::max(Screen::size, IVec2(1))) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() { world().Use<Interface>().Add(this); }
void Canvas::OnDisable() { world().Use<Interface>().Remove(this); }

void CanvasGroup::Influence(Surroundings& surroundings) const {
  surroundings.alpha *= Clamp01(alpha);
  surroundings.takes_pointers &= blocks_pointers;
}

void Mask::Influence(Surroundings& surroundings) const {
  const Area own = surroundings.placement.bounds();
  Area& clip = surroundings.clip;
  clip.min = glm::max(clip.min, glm::round(own.min));
  // Never below min, so areas that do not overlap give an empty clip, not an inverted one.
  clip.max = glm::max(clip.min, glm::min(clip.max, glm::round(own.max)));
}

}  // namespace pelvanto
