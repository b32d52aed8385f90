/*
 * Turns the wheel picture at a fixed rate, whatever the frame rate, with right as negative angles.
 */
#include "race/hud/giro_imagen_volante.hpp"

#include "platform/core/time.hpp"

namespace pelvanto {

void GiroImagenVolante::OnFrame() {
  constexpr float kGradosPorSegundo = 150;
  const float paso = kGradosPorSegundo * Time::delta();
  // Once turned to one side, the wheel ignores the other button until Resetear returns it to 0.
  if (giro_derecha && aux_z_ <= 0) {
    Girar(aux_z_ - paso);
  } else if (giro_izquierda && aux_z_ >= 0) {
    Girar(aux_z_ + paso);
  }
}

void GiroImagenVolante::Girar(float angulo) {
  aux_z_ = std::clamp(angulo, -float(angulo_maximo), float(angulo_maximo));
  object().SetLocalRotation(FromEuler(0, 0, aux_z_));
}

}  // namespace pelvanto
