/*
 * Maps a pointer's place along the track to a value between min and max, and shows that value by
 * moving anchors. Input goes through SetValue, which signals real changes; OnLateFrame refreshes
 * fill and knob from the current value, however it was set.
 */
#include "platform/ui/slider.hpp"

namespace pelvanto {

float Slider::Limited(float value) const {
  // A NaN would pass through the clamp. Ordering the limits lets min exceed max, for a slider that
  // runs backwards.
  if (std::isnan(value)) return min;
  return std::clamp(whole_numbers ? std::round(value) : value, std::min(min, max), std::max(min, max));
}

void Slider::SetValue(float target) {
  const float before = value();
  SetValueSilently(target);
  if (value_ != before) on_change.Emit(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  // Comes first, because the drag handler ignores a pointer unless pressed() holds. The value then
  // jumps to the pointer at once.
  Control::OnPointerDown(event);
  OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
  if (!pressed() || !usable()) return;
  const Placement travel = PlacementOf(track ? track->object() : object());
  // Measured in the track's own units, so turns and scales do not matter. On a track from -50 to
  // 50, a pointer at 25 gives 7.5 of 0..10, or 8 in whole numbers.
  SetValue(std::lerp(min, max, InverseLerp(travel.box.min.x, travel.box.max.x, travel.FromScreen(event.position).x)));
}

void Slider::OnLateFrame() {
  const float share = InverseLerp(min, max, value());
  if (fill) fill->anchor_max.x = share;
  if (knob) knob->anchor_min.x = knob->anchor_max.x = share;
}

}  // namespace pelvanto
