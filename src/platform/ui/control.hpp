#pragma once

#include <functional>

#include "platform/ui/element.hpp"
#include "platform/ui/pointer.hpp"

namespace pelvanto {

/// What buttons, sliders and fields share. Hover lightens the object's own image, a press darkens it, and a control
/// that is not interactable fades with its children; the image's colour is left to whoever else sets it.
class Control : public Element, public PointerHandler {
 public:
  bool interactable = true;
  /// The opacity while it is not interactable.
  float disabled_alpha = 0.38f;

  /// Running, interactable, and under no group that is not.
  bool usable() const;
  bool hovered() const { return pointers_over_ > 0; }
  bool pressed() const { return pointers_down_ > 0; }

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  void Influence(Surroundings& surroundings) const override;
  void OnDisable() override;

 private:
  int pointers_over_ = 0;
  int pointers_down_ = 0;
  double left_at_ = -1;
};

/// Shows a press, as a control does, on an object whose press another component holds: the face of a button that is
/// held down while a finger is on it.
class PressShade : public Element {
 public:
  std::function<bool()> held;
  /// Laid over the object's images while it is held; a control's own press darkens.
  Color wash;

  PressShade();

 protected:
  void Influence(Surroundings& surroundings) const override;
};

}  // namespace pelvanto
