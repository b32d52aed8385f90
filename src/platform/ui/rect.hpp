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
  friend bool operator==(const Area&, const Area&) = default;
};

/// A rectangle as it lies on the screen: `box` is in its own units, about its pivot.
struct Placement {
  Area box;
  Vec2 origin{};  ///< The pivot, in pixels.
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};

  static Placement OfScreen();

  Vec2 ToScreen(const Vec2& point) const { return origin + x_axis * point.x + y_axis * point.y; }
  Vec2 FromScreen(const Vec2& pixels) const;
  /// The upright area that holds it, in pixels.
  Area bounds() const;
  bool upright() const { return x_axis.y == 0 && y_axis.x == 0; }
  friend bool operator==(const Placement&, const Placement&) = default;
};

/// Where an interface object lies within its parent's rectangle, in canvas units with y up. The object's own local
/// scale and its rotation about z apply about the pivot. Every field may change at any time.
class Rect final : public Component {
 public:
  /// The corners of the part of the parent that it follows, each 0..1. Equal anchors give a fixed size.
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position{};
  /// Added to the size of the anchored part.
  Vec2 size_delta{};
  /// Within a Stack, its share of the room that the others leave; 0 keeps its own length.
  float flex = 0;

  Vec2 size() const;
  /// Its pivot, measured from the parent's pivot.
  Vec2 local_position() const;
  void SetLocalPosition(const Vec2& position);
  /// In screen pixels.
  Area screen_area() const;
  Vec2 screen_position() const;
  void SetScreenPosition(const Vec2& pixels);

  Placement placement() const;
  Placement PlaceIn(const Placement& parent) const;
  /// Its `Placement::box` within a parent whose box is `parent`.
  Area BoxIn(const Area& parent) const;

 private:
  Placement ParentPlacement() const;
  Vec2 PivotIn(const Area& parent) const;
};

/// The placement of any interface object; one without a Rect fills its parent.
Placement PlacementOf(const Object& object);

}  // namespace pelvanto
