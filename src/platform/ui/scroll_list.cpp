/*
 * Scrolls content by wheel and by dragging, and lets it coast after release. Pointer events just
 * note the movement; OnLateFrame applies it once a frame, updates the speed and then places the
 * thumb. Moves of the content go through ScrollTo, which keeps it within range.
 */
#include "platform/ui/scroll_list.hpp"

#include "platform/core/time.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {
namespace {

constexpr float kUnitsPerNotch = 96;
// Coasting drops to about 37% of its speed every 0.2 s.
constexpr float kFriction = 5;  // 1/s

}  // namespace

float ScrollList::range() const {
  return content ? std::max(content->size().y - PlacementOf(object()).box.size().y, 0.0f) : 0;
}

void ScrollList::ScrollTo(float target) {
  // The content hangs from the top and y points up, so a larger position shows what lies further
  // down.
  if (content) content->position.y = std::clamp(target, 0.0f, range());
}

void ScrollList::ScrollByWheel(float notches) {
  // Stops any coasting, which would otherwise carry on after the wheel's step.
  speed_ = 0;
  ScrollTo(offset() - notches * kUnitsPerNotch);
}

void ScrollList::Reveal(const Rect& item) {
  const Placement view = PlacementOf(object());
  // An item 80 units below the middle of the view raises the offset by 80, as far as the range
  // allows.
  ScrollTo(offset() + view.box.centre().y - view.FromScreen(item.screen_area().centre()).y);
}

void ScrollList::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  pointer_y_ = event.position.y;
  speed_ = 0;
}

void ScrollList::OnPointerDrag(const PointerEvent& event) {
  // Adds up, since several moves may arrive in one frame.
  dragged_ += (event.position.y - std::exchange(pointer_y_, event.position.y)) / Canvas::scale();
}

void ScrollList::OnPointerUp(const PointerEvent&) { held_ = false; }

void ScrollList::OnLateFrame() {
  // The lower limit keeps the division below away from zero.
  const float seconds = std::max(Time::real_delta(), 1e-3f);
  // Averaging with the previous speed evens out jerky drags: from rest, 10 units in 0.02 s give
  // 250, not 500.
  speed_ = held_ ? Lerp(speed_, dragged_ / seconds, 0.5f) : speed_ * std::exp(-kFriction * seconds);
  ScrollTo(offset() + std::exchange(dragged_, 0) + (held_ ? 0 : speed_ * seconds));

  if (!thumb || !content) return;
  const float whole = std::max(content->size().y, 1.0f);
  thumb->object().SetActive(range() > 1);
  // With content 400 high, a view of 100 and an offset of 100, the thumb spans 0.5 to 0.75 of its
  // parent.
  thumb->anchor_max.y = 1 - offset() / whole;
  thumb->anchor_min.y = (range() - offset()) / whole;
}

}  // namespace pelvanto
