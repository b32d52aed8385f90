#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// While it rains, drops gather on the bodywork one by one; then up to half of them run off, and so on.
class LluviaCarroceria : public Component {
 public:
  Handle<Object> padre_gotas_carroceria;  ///< Its children are the drops.
  float tiempo_entre_cambios = 0.2f;      ///< s
  float duracion_fase = 5;                ///< s

  int ContarGotasActivas() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  double tiempo_ultimo_cambio_ = 0;  // No drop changes before this game time.
  int indice_actual_ = 0;
  bool activando_ = true;
  float tiempo_fase_ = 0;
};

}  // namespace pelvanto
