#pragma once

#include "platform/input/input.hpp"

namespace pelvanto {

/// A component that also derives from this hears the pointers over its Rect, while nothing above it blocks them.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// These two go to whoever heard the pointer go down, wherever it is now.
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Whether a pointer that goes down here and then moves scrolls the list around it instead.
  virtual bool YieldsToScrolling() const { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace pelvanto
