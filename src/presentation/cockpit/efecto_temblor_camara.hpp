#pragma once

#include <array>

#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

/// At high speed, shakes the point that the camera follows.
class EfectoTemblorCamara : public ComponenteCabina {
 public:
  static constexpr int kVistas = 5;

  float speed = 50;                                                   ///< rad/s
  std::array<Handle<Object>, kVistas> array_puntos_objetivos_camara;  ///< By view.

 private:
  void Iniciar() override;
  void OnFrame() override;
  /// Metres up.
  float Temblor(int vista) const;

  std::array<Vec3, kVistas> array_posiciones_iniciales_{};
};

}  // namespace pelvanto
