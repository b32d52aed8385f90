#pragma once

#include "platform/ui/element.hpp"
#include "platform/ui/pointer.hpp"

namespace pelvanto {

/// Moves a tall `content` up and down behind its Rect, by the wheel or by dragging. Its object needs a Mask.
class ScrollList : public Element, public PointerHandler {
 public:
  /// A child whose anchors and pivot are at the top.
  Handle<Rect> content;
  /// Optional: shows where the view is, along the height of its own parent. Hidden when everything is in view.
  Handle<Rect> thumb;

  /// Units of content above the view.
  float offset() const { return content ? content->position.y : 0; }
  void ScrollTo(float offset);
  void ScrollByWheel(float notches);
  /// Brings a descendant to the middle of the view.
  void Reveal(const Rect& item);
  /// How far it can scroll.
  float range() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnLateFrame() override;

  bool held_ = false;
  float pointer_y_ = 0;
  float dragged_ = 0;  // In this frame.
  float speed_ = 0;    // Units a second.
};

}  // namespace pelvanto
