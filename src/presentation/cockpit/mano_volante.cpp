#include "presentation/cockpit/mano_volante.hpp"

namespace pelvanto {

void ManoVolante::OnLateFrame() {
  if (!volante || !punto_objetivo || !punto_giro_mano || !coche_) return;
  // In the car's axes: far from the world's origin, a few centimetres would be lost in the rounding.
  const auto en_coche = [&](const Object* objeto) {
    Vec3 punto{};
    for (; objeto && objeto != coche_; objeto = objeto->parent()) {
      punto = objeto->local_position() + objeto->local_rotation() * (objeto->local_scale() * punto);
    }
    return punto;
  };
  Vec3 direccion = coche_->ToWorldDirection(en_coche(punto_objetivo) - en_coche(punto_giro_mano));
  if (mantener_altura) direccion.y = 0;
  punto_giro_mano->SetRotation(LookRotation(Normalized(direccion), coche_->up()));
  if (girar_con_volante) punto_giro_mano->Rotate(AngleAxis(-ToEuler(volante->local_rotation()).z, kForward));
}

}  // namespace pelvanto
