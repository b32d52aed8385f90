#pragma once

#include "platform/ui/rect.hpp"

namespace pelvanto {

/// Lines its active children up, left to right or top to bottom. Along that line a child is as long as its size_delta
/// or, with a flex, as its share of what is left; across the line its own anchors hold.
class Stack : public Component {
 public:
  enum class Direction { kRow, kColumn };

  Direction direction = Direction::kColumn;
  float gap = 0;
  /// Where children that leave room lie: 0 at the start, 0.5 in the middle, 1 at the end.
  float justify = 0;
  /// Makes its own Rect as long as its children.
  bool fits_children = false;

  /// Runs by itself in every frame.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace pelvanto
