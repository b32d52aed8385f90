#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Piloto;
class WorldText;

/// The tag over a computer car: its driver's position and name, turned to the camera.
class IndicadorIA : public Component {
 public:
  Handle<Object> coche;
  Handle<WorldText> nombre_piloto, posicion_piloto;

 private:
  void OnCreate() override;
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;

  const Piloto* piloto_ = nullptr;
  int ultima_posicion_ = -1;
};

}  // namespace pelvanto
