#pragma once

#include "platform/core/signal.hpp"
#include "platform/ui/control.hpp"

namespace pelvanto {

/// A value chosen by dragging from left to right.
class Slider : public Control {
 public:
  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  /// The stretch that the knob travels, and the parent of the two below.
  Handle<Rect> track;
  Handle<Rect> fill;
  Handle<Rect> knob;
  Signal<float> on_change;

  float value() const { return Limited(value_); }
  void SetValue(float value);
  void SetValueSilently(float value) { value_ = Limited(value); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  void OnLateFrame() override;
  float Limited(float value) const;

  float value_ = 0;
};

}  // namespace pelvanto
