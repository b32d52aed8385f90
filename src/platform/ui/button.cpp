/*
 * A click is decided when the pointer goes up, and a Toggle changes its state before it passes the
 * click on; enabled buttons stand in the world's Roster.
 */
#include "platform/ui/button.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

void Button::OnPointerUp(const PointerEvent& event) {
  // Worked out before Control::OnPointerUp, which lowers the count that pressed() reads.
  const bool clicks = event.phase == PointerEvent::Phase::kUp && pressed() && hovered() && usable();
  Control::OnPointerUp(event);
  if (clicks) Click();
}

void Button::OnEnable() { world().Use<Roster<Button>>().Add(this); }

void Button::OnDisable() {
  Control::OnDisable();
  world().Use<Roster<Button>>().Remove(this);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  on_change.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (mark) mark->SetActive(on);
}

void Toggle::Click() {
  SetOn(!on_);
  Button::Click();
}

}  // namespace pelvanto
