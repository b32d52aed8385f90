#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Rolls the cockpit camera with the device's tilt, or with the steering.
class ControlCamaraAcelerometro : public Component {
 public:
  float maxima_inclinacion_acelerometro = 40;  ///< Degrees.
  float maxima_inclinacion_botones = 5;        ///< Degrees.
  float smooth = 5;                            ///< Per second.

  /// Takes the limit that suits control scheme `c`.
  void ActualizarEfectoGiroAcelerometro(int c);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  float maxima_inclinacion_ = 0;
};

}  // namespace pelvanto
