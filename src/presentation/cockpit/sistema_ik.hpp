#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Makes a forearm reach from its elbow to its hand. Add it after the ManoVolante.
class SistemaIK : public Component {
 public:
  Handle<Object> volante;
  Handle<Object> punto_origen, punto_fin;
  bool modificar_escala = false;
  float factor_corrector_escalas = 1;  ///< The forearm's length at a scale of 1.
  bool aplicar_rotacion_z_desde_volante = true;

 private:
  void OnLateFrame() override;
};

}  // namespace pelvanto
