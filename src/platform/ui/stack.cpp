/*
 * Places children one after another along a row or column by writing their anchors, positions and
 * flexible lengths. Arrange measures the children first, then shares out the spare room, and last
 * records what it read and wrote. At the end of each frame OnLateFrame compares that record with
 * the present state and arranges again if they differ. Pointers to the Rects are kept for as long
 * as the tree's version stays the same.
 */
#include "platform/ui/stack.hpp"

#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {

void Stack::Arrange() {
  // Must come first: items_ is indexed alongside the children and has to match them one for one.
  if (found_in_ != world().tree_version()) FindRects();
  const bool row = direction == Direction::kRow;
  const int axis = row ? 0 : 1;
  const std::span<Object* const> children = object().children();
  // An inactive child counts like one without a Rect and takes up neither length nor gap.
  const auto item = [&](std::size_t i) { return children[i]->active_self() ? items_[i] : nullptr; };

  // Starting at -gap cancels the gap that the first child adds: lengths 30 and 50 with a gap of 10
  // make 90.
  float fixed = -gap;
  float shares = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (const Rect* rect = item(i)) {
      fixed += gap + (rect->flex > 0 ? 0 : rect->size_delta[axis]);
      shares += rect->flex;
    }
  }
  // Done before OwnLength is read, so the spare room below reflects the new size.
  if (own_ && fits_children) own_->size_delta[axis] = std::max(fixed, 0.0f);

  const float spare = std::max(OwnLength(axis) - fixed, 0.0f);
  // Flexible children use up all the spare room, which leaves nothing to justify.
  float reached = shares > 0 ? 0 : spare * justify;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Rect* rect = item(i);
    if (!rect) continue;
    // With 110 to spare and flexes of 1 and 3, the lengths are 27.5 and 82.5.
    if (rect->flex > 0) rect->size_delta[axis] = spare * rect->flex / shares;
    const float length = rect->size_delta[axis];
    rect->anchor_min[axis] = rect->anchor_max[axis] = row ? 0 : 1;
    // Sets the pivot so that the child's near edge lies at `reached`. For a length of 50, a pivot
    // of 0.5 and 40 reached, it is 65 in a row and -65 in a column, where y points up.
    rect->position[axis] = length * rect->pivot[axis] + (row ? reached : -reached - length);
    reached += length + gap;
  }

  // Recorded after the writes, so that the next frame does not take them for a change.
  arranged_line_ = LineNow();
  arranged_items_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) arranged_items_[i] = ItemNow(i);
}

void Stack::OnLateFrame() {
  if (!Unchanged()) Arrange();
}

void Stack::FindRects() {
  own_ = Get<Rect>();
  sizing_.clear();
  for (const Object* at = &object(); at && !at->Get<Canvas>(); at = at->parent()) {
    if (const Rect* rect = at->Get<Rect>()) sizing_.push_back(rect);
  }
  items_.clear();
  for (const Object* child : object().children()) items_.push_back(child->Get<Rect>());
  found_in_ = world().tree_version();
}

float Stack::OwnLength(int axis) const {
  // As PlacementOf has it, without the turns and scales, which leave the box as it is.
  Area box = Placement::OfScreen().box;
  // Outermost first, because each box is sized from its parent's.
  for (auto rect = sizing_.rbegin(); rect != sizing_.rend(); ++rect) box = (*rect)->BoxIn(box);
  return box.size()[axis];
}

Stack::Line Stack::LineNow() const {
  const int axis = direction == Direction::kRow ? 0 : 1;
  return {direction, gap, justify, fits_children, OwnLength(axis), own_ ? own_->size_delta[axis] : 0};
}

Stack::Item Stack::ItemNow(std::size_t index) const {
  const Rect* rect = object().children()[index]->active_self() ? items_[index] : nullptr;
  if (!rect) return {};
  const int axis = direction == Direction::kRow ? 0 : 1;
  return {true,
          rect->flex,
          rect->size_delta[axis],
          rect->pivot[axis],
          rect->anchor_min[axis],
          rect->anchor_max[axis],
          rect->position[axis]};
}

bool Stack::Unchanged() const {
  // The version is tested before anything else, as LineNow and ItemNow follow the kept pointers,
  // which a changed tree may have left stale.
  if (found_in_ != world().tree_version() || !(LineNow() == arranged_line_)) return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!(ItemNow(i) == arranged_items_[i])) return false;
  }
  return true;
}

}  // namespace pelvanto
