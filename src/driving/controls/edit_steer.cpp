/*
 * Turns the wheel by the change in the finger's angle between events, so that taking hold of it
 * anywhere causes no jump, and unwinds it frame by frame once released.
 */
#include "driving/controls/edit_steer.hpp"

#include "platform/core/time.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {
namespace {

/// Pixels from the centre within which a finger's angle means little.
constexpr float kZonaMuerta = 20;

/// 0..180 degrees from straight up, on either side.
float AnguloDesdeArriba(const Vec2& direccion) { return Angle(kUp, Vec3(direccion, 0)); }

}  // namespace

Vec2 EditSteer::DesdeElCentro(const PointerEvent& evento) const {
  return evento.position - Get<Rect>()->screen_area().centre();
}

void EditSteer::OnPointerDown(const PointerEvent& evento) {
  wheel_being_held_ = true;
  wheel_prev_angle_ = AnguloDesdeArriba(DesdeElCentro(evento));
}

void EditSteer::OnPointerDrag(const PointerEvent& evento) {
  const Vec2 puntero = DesdeElCentro(evento);
  const float angulo = AnguloDesdeArriba(puntero);
  // The stored angle is refreshed even inside the dead zone; otherwise the first move out of it
  // would add a stale difference.
  const float giro = angulo - std::exchange(wheel_prev_angle_, angulo);
  if (glm::length(puntero) <= kZonaMuerta) return;
  // The angle from the top grows clockwise on the right but anticlockwise on the left, so going
  // from 80 to 90 adds 10 on the right and takes off 10 on the left.
  wheel_angle_ = std::clamp(wheel_angle_ + (puntero.x > 0 ? giro : -giro), -maximumSteeringAngle, maximumSteeringAngle);
}

void EditSteer::OnPointerUp(const PointerEvent& evento) {
  OnPointerDrag(evento);
  wheel_being_held_ = false;
}

void EditSteer::OnFrame() {
  // From 200 degrees, at 250 a second, the wheel is back in 0.8 s.
  if (!wheel_being_held_) wheel_angle_ = MoveTowards(wheel_angle_, 0, wheelReleasedSpeed * Time::delta());
  object().SetLocalRotation(FromEuler(0, 0, -wheel_angle_));
}

}  // namespace pelvanto
