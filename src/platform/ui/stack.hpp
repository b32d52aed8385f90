#pragma once

#include <optional>
#include <vector>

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

  /// Lines the children up now. It runs by itself at the end of every frame in which something that decides where they
  /// go has changed: a field above, its own length, or a child's activity, flex, length, pivot or place along the line.
  void Arrange();

 private:
  /// What an arrangement read and left, along the line.
  struct Line {
    Direction direction{};
    float gap = 0, justify = 0;
    bool fits_children = false;
    float length = 0, own_size = 0;
    friend bool operator==(const Line&, const Line&) = default;
  };
  struct Item {
    bool active = false;
    float flex = 0, length = 0, pivot = 0, anchor_min = 0, anchor_max = 0, position = 0;
    friend bool operator==(const Item&, const Item&) = default;
  };

  void OnEnable() override { Arrange(); }
  void OnLateFrame() override;

  void FindRects();
  float OwnLength(int axis) const;
  Line LineNow() const;
  Item ItemNow(std::size_t index) const;
  bool Unchanged() const;

  // The Rects that it reads, kept until the tree changes.
  std::optional<std::uint64_t> found_in_;
  Rect* own_ = nullptr;
  std::vector<const Rect*> sizing_;  // Its own and its ancestors' up to the canvas, nearest first.
  std::vector<Rect*> items_;         // Each child's, or null.

  Line arranged_line_;
  std::vector<Item> arranged_items_;
};

}  // namespace pelvanto
