#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Shows the keys until the race is under way, and the way to the pit box while the tyres call for a stop.
class AyudaConduccion : public Component {
 public:
  /// Either may be empty.
  Handle<Object> panel_teclas, aviso_parada;

 private:
  void OnFrame() override;

  float tiempo_en_marcha_ = 0;  // s
};

}  // namespace pelvanto
