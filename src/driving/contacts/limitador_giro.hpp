#pragma once

#include "platform/physics/body.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

/// Damps a car's spin for a moment after a contact. Further contacts do not prolong it.
class LimitadorGiro {
 public:
  static constexpr float angular_drag_normal = 0.02f;
  static constexpr float angular_drag_limitado = 10;

  /// In seconds.
  explicit LimitadorGiro(float tiempo_limitado) : tiempo_limitado_(tiempo_limitado) {}

  void LimitarAngularTemporal(Body& rigidbody) {
    limitando_rigidbody_ = true;
    rigidbody.angular_damping = angular_drag_limitado;
  }

  /// Once a frame.
  void Actualizar(Body& rigidbody) {
    if (!limitando_rigidbody_ || !corrutina_reestablecer_limitador_rigidbody_.Esperar(tiempo_limitado_)) return;
    limitando_rigidbody_ = false;
    rigidbody.angular_damping = angular_drag_normal;
  }

 private:
  float tiempo_limitado_;
  bool limitando_rigidbody_ = false;
  Corrutina corrutina_reestablecer_limitador_rigidbody_;
};

}  // namespace pelvanto
