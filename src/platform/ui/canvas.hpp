#pragma once

#include "platform/ui/element.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {

/// The root of an interface: its Rect fills the screen. Descendants are drawn in hierarchy order, later over earlier.
class Canvas final : public Component {
 public:
  /// The canvas is scaled so that at least this many units are visible each way.
  static inline const Vec2 kReferenceSize{1920, 1080};

  /// Higher is drawn later and pointed at first.
  int order = 0;

  /// Pixels for each unit.
  static float scale();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades or switches off everything beneath its object.
class CanvasGroup : public Element {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_pointers = true;

 private:
  void Influence(Surroundings& surroundings) const override;
};

/// Cuts off whatever of its object and its descendants lies outside its Rect.
class Mask : public Element {
 private:
  void Influence(Surroundings& surroundings) const override;
};

}  // namespace pelvanto
