#pragma once

#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

/// Turns the steering wheel by the real angle of the front wheels.
class Volante3DPlayer : public ComponenteCabina {
 public:
  Handle<Object> volante;
  float smooth = 6;                   ///< A second.
  float maximo_giro_permitido = 170;  ///< Degrees at full lock.
  float giro_actual = 0;              ///< Degrees to the right.

 private:
  void Iniciar() override;
  void OnLateFrame() override;
};

}  // namespace pelvanto
