#include "platform/ui/stack.hpp"

namespace pelvanto {
namespace {

template <class Visit>
void ForEachItem(const Object& parent, Visit visit) {
  for (const Object* child : parent.children()) {
    if (Rect* rect = child->active_self() ? child->Get<Rect>() : nullptr) visit(*rect);
  }
}

}  // namespace

void Stack::Arrange() {
  const bool row = direction == Direction::kRow;
  const int axis = row ? 0 : 1;

  float fixed = -gap;
  float shares = 0;
  ForEachItem(object(), [&](const Rect& item) {
    fixed += gap + (item.flex > 0 ? 0 : item.size_delta[axis]);
    shares += item.flex;
  });
  if (Rect* own = fits_children ? Get<Rect>() : nullptr) own->size_delta[axis] = std::max(fixed, 0.0f);

  const float spare = std::max(PlacementOf(object()).box.size()[axis] - fixed, 0.0f);
  float reached = shares > 0 ? 0 : spare * justify;
  ForEachItem(object(), [&](Rect& item) {
    if (item.flex > 0) item.size_delta[axis] = spare * item.flex / shares;
    const float length = item.size_delta[axis];
    item.anchor_min[axis] = item.anchor_max[axis] = row ? 0 : 1;
    item.position[axis] = length * item.pivot[axis] + (row ? reached : -reached - length);
    reached += length + gap;
  });
}

}  // namespace pelvanto
