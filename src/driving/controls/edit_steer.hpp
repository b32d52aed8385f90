#pragma once

#include "platform/scene/component.hpp"
#include "platform/ui/pointer.hpp"

namespace pelvanto {

/// A picture of a steering wheel that a finger turns about its centre, and that springs back when let go.
class EditSteer : public Component, public PointerHandler {
 public:
  float maximumSteeringAngle = 200;  ///< Degrees
  float wheelReleasedSpeed = 250;    ///< Degrees a second

  /// Degrees clockwise.
  float GetAngulo() const { return wheel_angle_; }

 private:
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& evento) override;
  void OnPointerDrag(const PointerEvent& evento) override;
  void OnPointerUp(const PointerEvent& evento) override;
  Vec2 DesdeElCentro(const PointerEvent& evento) const;

  bool wheel_being_held_ = false;
  float wheel_prev_angle_ = 0;
  float wheel_angle_ = 0;
};

}  // namespace pelvanto
