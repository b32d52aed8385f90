#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// An axis-aligned area, by its bottom left and top right corners.
struct Area {
  Vec2 min{};
  Vec2 max{};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
  }
};

/// Where an interface object lies within its parent's rectangle, in canvas units with y up. The object's own local
/// scale and its rotation about z apply about the pivot. Every field may change at any time.
class Rect : public Component {
 public:
  /// The corners of the part of the parent that it follows, each 0..1. Equal anchors give a fixed size.
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position{};
  /// Added to the size of the anchored part.
  Vec2 size_delta{};

  Vec2 size() const;
  /// Its pivot, measured from the parent's pivot.
  Vec2 local_position() const;
  void SetLocalPosition(const Vec2& position);
  /// In screen pixels.
  Area screen_area() const;
  Vec2 screen_position() const;
  void SetScreenPosition(const Vec2& pixels);
};

}  // namespace pelvanto
