/*
 * Pointers are counted, not flagged, so that one may leave or lift while another stays; Influence
 * turns the counts into a wash or a lower alpha. Disabling clears both counts, and the floor at
 * zero absorbs an exit or up that arrives afterwards.
 */
#include "platform/ui/control.hpp"

#include "platform/core/time.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {
namespace {

constexpr float kHoverWash = 0.16f;
constexpr float kPressWash = 0.3f;
constexpr float kHoverFadeSeconds = 0.18f;

}  // namespace

bool Control::usable() const {
  for (const Object* holder = &object(); holder; holder = holder->parent()) {
    // The walk starts at the object itself, so a group beside the control counts too.
    const CanvasGroup* group = holder->Get<CanvasGroup>();
    if (group && group->running() && !group->interactable) return false;
  }
  return interactable && running();
}

void Control::OnPointerEnter(const PointerEvent&) { ++pointers_over_; }

void Control::OnPointerExit(const PointerEvent&) {
  pointers_over_ = std::max(pointers_over_ - 1, 0);
  left_at_ = Time::real_now();
}

// A pointer that goes down while the control is unusable adds nothing, so it cannot lead to a
// click.
void Control::OnPointerDown(const PointerEvent&) { pointers_down_ += usable(); }
void Control::OnPointerUp(const PointerEvent&) { pointers_down_ = std::max(pointers_down_ - 1, 0); }
void Control::OnDisable() { pointers_over_ = pointers_down_ = 0; }

void Control::Influence(Surroundings& surroundings) const {
  if (!interactable) {
    surroundings.alpha *= disabled_alpha;
  } else if (pressed() && hovered()) {
    surroundings.wash = kBlack.WithAlpha(kPressWash);
  } else {
    // Glow falls from 1 to 0 after the last exit: 0.09 seconds later it is 0.5, a wash of 0.08.
    const float glow = hovered() ? 1 : InverseLerp(kHoverFadeSeconds, 0, float(Time::real_now() - left_at_));
    surroundings.wash = kWhite.WithAlpha(kHoverWash * glow);
  }
}

PressShade::PressShade() : wash(kBlack.WithAlpha(kPressWash)) {}

void PressShade::Influence(Surroundings& surroundings) const {
  if (held && held()) surroundings.wash = wash;
}

}  // namespace pelvanto
