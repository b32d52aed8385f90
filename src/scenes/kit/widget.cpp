/*
 * Does the layout arithmetic behind Widget, turning lengths and margins into a Rect's anchors,
 * pivot, size and position, and makes the canvases, stacks and spacers that hold other boxes.
 * Pinning also consults the parent's stack, so a box must already have its parent when it is
 * sized.
 */
#include "scenes/kit/widget.hpp"

#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto::kit {
namespace {

Widget<Stack> AddStack(Box parent, Stack::Direction direction, float gap) {
  return Widget(parent.Child().Add<Stack>()).Set(&Stack::direction, direction).Set(&Stack::gap, gap);
}

/// The axis along which `holder` lines up its children, or -1.
int StackAxis(const Object* holder) {
  const Stack* stack = holder ? holder->Get<Stack>() : nullptr;
  return !stack ? -1 : stack->direction == Stack::Direction::kRow ? 0 : 1;
}

}  // namespace

void detail::Pin(Rect& rect, int axis, float anchor, float length, float margin) {
  rect.anchor_min[axis] = rect.anchor_max[axis] = rect.pivot[axis] = anchor;
  rect.size_delta[axis] = length;
  rect.position[axis] = anchor == 1 ? -margin : margin;
  // A fixed length gives up the share of room only along the stack's own axis; a fixed width in a
  // column keeps its share of the height.
  if (StackAxis(rect.object().parent()) == axis) rect.flex = 0;
}

void detail::Inset(Rect& rect, float left, float top, float right, float bottom) {
  const Vec2 low(left, bottom);
  const Vec2 high(right, top);
  rect.size_delta -= low + high;
  // The position is the pivot's, so uneven insets shift it. With the pivot at 0.5, left 10 and
  // right 30 narrow the box by 40 and move it by 10 - 20 = -10.
  rect.position += low - (low + high) * rect.pivot;
}

Box AddCanvas(World& world, std::string name, int order) {
  Object& root = world.AddObject(std::move(name));
  root.Add<Canvas>().order = order;
  return root.Add<Rect>();
}

Widget<Stack> Row(Box parent, float gap) { return AddStack(parent, Stack::Direction::kRow, gap); }
Widget<Stack> Column(Box parent, float gap) { return AddStack(parent, Stack::Direction::kColumn, gap); }
Box Spacer(Box stack) { return stack.Child(); }

Box Spacer(Box stack, float length) {
  return StackAxis(&stack.object()) == 0 ? stack.Child().Width(length) : stack.Child().Height(length);
}

}  // namespace pelvanto::kit
