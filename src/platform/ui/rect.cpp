/*
 * Works out where interface objects lie on the screen from their anchors, pivots, turns and
 * scales. A Placement carries a box in canvas units about its pivot, plus the pivot and both axes
 * in pixels; PlacementOf builds one by recursion from the canvas down to the object. Nothing is
 * cached, so each query walks the ancestors and sees the current fields.
 */
#include "platform/ui/rect.hpp"

#include "platform/core/screen.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {

// On a screen of 1920 by 1080 at scale 2, the box runs from (-480, -270) to (480, 270) about the
// pixel (960, 540).
Placement Placement::OfScreen() {
  const float scale = Canvas::scale();
  const Vec2 centre = Vec2(Screen::size) * 0.5f;
  return {{-centre / scale, centre / scale}, centre, {scale, 0}, {0, scale}};
}

Vec2 Placement::FromScreen(const Vec2& pixels) const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // An object scaled to nothing along an axis has no inverse. Infinity lies in no finite Area, and
  // SetScreenPosition tests for it.
  if (determinant == 0) return Vec2(kInfinity);
  const Vec2 offset = pixels - origin;
  return Vec2(offset.x * y_axis.y - offset.y * y_axis.x, offset.y * x_axis.x - offset.x * x_axis.y) / determinant;
}

Area Placement::bounds() const {
  const Vec2 centre = ToScreen(box.centre());
  // Each turned side adds its extent along x and y. A box of 100 by 20 turned by 45 degrees
  // reaches about 42.4 pixels each way from its centre, at scale 1.
  const Vec2 reach = (glm::abs(x_axis * box.size().x) + glm::abs(y_axis * box.size().y)) * 0.5f;
  return {centre - reach, centre + reach};
}

Placement PlacementOf(const Object& object) {
  if (object.Get<Canvas>()) return Placement::OfScreen();
  const Placement parent = object.parent() ? PlacementOf(*object.parent()) : Placement::OfScreen();
  const Rect* rect = object.Get<Rect>();
  return rect ? rect->PlaceIn(parent) : parent;
}

Placement Rect::placement() const { return PlacementOf(object()); }

Placement Rect::ParentPlacement() const {
  return object().parent() ? PlacementOf(*object().parent()) : Placement::OfScreen();
}

// The pivot picks a point between the anchors too. With a parent from -100 to 100, anchors 0 and
// 1, pivot 0.5 and position 10, the result is 10.
Vec2 Rect::PivotIn(const Area& parent) const {
  return parent.min + parent.size() * (anchor_min + (anchor_max - anchor_min) * pivot) + position;
}

Area Rect::BoxIn(const Area& parent) const {
  // A size_delta of -20 on anchors 0 and 1 leaves a margin: a parent 200 long gives 180. The size
  // stops at zero, so the box never turns inside out.
  const Vec2 size = glm::max(parent.size() * (anchor_max - anchor_min) + size_delta, Vec2(0));
  return {-size * pivot, size * (1.0f - pivot)};
}

Placement Rect::PlaceIn(const Placement& parent) const {
  // The turned and scaled unit axes, carried through the parent's axes below; their z is dropped,
  // which flattens the turn onto the screen.
  const Vec3 across = object().local_rotation() * kRight * object().local_scale().x;
  const Vec3 upward = object().local_rotation() * kUp * object().local_scale().y;
  return {BoxIn(parent.box), parent.ToScreen(PivotIn(parent.box)), parent.x_axis * across.x + parent.y_axis * across.y,
          parent.x_axis * upward.x + parent.y_axis * upward.y};
}

Vec2 Rect::size() const { return placement().box.size(); }
Vec2 Rect::local_position() const { return PivotIn(ParentPlacement().box); }
// Moves by the difference, so the share that comes from the anchors cancels out and they stay as
// they are.
void Rect::SetLocalPosition(const Vec2& target) { position += target - local_position(); }
Area Rect::screen_area() const { return placement().bounds(); }
Vec2 Rect::screen_position() const { return placement().origin; }

void Rect::SetScreenPosition(const Vec2& pixels) {
  const Vec2 target = ParentPlacement().FromScreen(pixels);
  // Stays where it is when the parent is flattened and the pixel has no place in it.
  if (std::isfinite(target.x)) SetLocalPosition(target);
}

}  // namespace pelvanto
