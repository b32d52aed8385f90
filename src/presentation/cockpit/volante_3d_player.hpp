#pragma once

#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

/// Turns the steering wheel by the real angle of the front wheels.
class Volante3DPlayer : public ComponenteCabina {
 public:
  /// Degrees at full lock, and in the stock car.
  static constexpr float kGiroMaximo = 170, kGiroMaximoNascar = 120;

  Handle<Object> volante;
  float smooth = 6;                           ///< A second.
  float maximo_giro_permitido = kGiroMaximo;  ///< Degrees at full lock.
  float giro_actual = 0;                      ///< Degrees to the right.

 private:
  void Iniciar() override;
  void OnLateFrame() override;
};

}  // namespace pelvanto
