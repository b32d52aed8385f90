/*
 * Turns world points into viewport positions and screen positions into directions, both by way of
 * the view's half extent one metre ahead, and keeps enabled cameras in the world's roster.
 */
#include "platform/render/camera.hpp"

#include "platform/core/screen.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Half the width and height of the view, one metre ahead.
Vec2 HalfExtent(const Camera& camera) {
  return Vec2(camera.aspect(), 1) * std::tan(camera.field_of_view * kDegToRad / 2);
}

}  // namespace

float Camera::aspect() const {
  const Vec2 size = Vec2(target ? target->size() : Screen::size) * Vec2(viewport.z, viewport.w);
  // A viewport of no height counts as square, so that nothing divides by zero.
  return size.y > 0 ? size.x / size.y : 1;
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = object().ToLocalDirection(point - object().position());
  if (local.z == 0) return {};
  // With a 90 degree view and an aspect of 1, local (1, 0, 2) lands at (0.75, 0.5).
  return {Vec2(local) / (HalfExtent(*this) * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::DirectionThrough(const Vec2& screen_position) const {
  const Vec2 in_viewport = (screen_position / Vec2(Screen::size) - Vec2(viewport)) / Vec2(viewport.z, viewport.w);
  return object().ToWorldDirection(Normalized(Vec3((in_viewport * 2.0f - 1.0f) * HalfExtent(*this), 1)));
}

void Camera::OnEnable() { world().Use<Roster<Camera>>().Add(this); }

void Camera::OnDisable() { world().Use<Roster<Camera>>().Remove(this); }

}  // namespace pelvanto
