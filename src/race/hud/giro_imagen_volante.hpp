#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Turns the picture of the on-screen steering wheel, its own object, while one of the wheel's buttons is held.
class GiroImagenVolante : public Component {
 public:
  int angulo_maximo = 90;  ///< Degrees.
  bool giro_derecha = false;
  bool giro_izquierda = false;

  void Resetear() { Girar(0); }
  /// Anticlockwise, 0..360 degrees.
  float GetAngulo() const { return aux_z_ < 0 ? aux_z_ + 360 : aux_z_; }

 private:
  void OnFrame() override;
  void Girar(float angulo);

  float aux_z_ = 0;
};

}  // namespace pelvanto
