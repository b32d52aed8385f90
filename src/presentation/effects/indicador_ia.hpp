#pragma once

#include <optional>

#include "platform/scene/component.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {

class Camera;
class MeshRenderer;
class Piloto;
class WorldText;

/// The tag over a computer car: its driver's position and name, turned to the camera.
class IndicadorIA : public Component {
 public:
  Handle<Object> coche;
  Handle<WorldText> nombre_piloto, posicion_piloto;
  /// The plate that the texts stand on.
  Handle<MeshRenderer> placa;

  /// The upright part of the screen that the plate covers, in pixels, and its distance ahead of that camera in metres;
  /// nothing while any of it lies behind the camera.
  std::optional<std::pair<Area, float>> EnPantalla(const Camera& camara) const;

 private:
  void OnCreate() override;
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;

  const Piloto* piloto_ = nullptr;
  int ultima_posicion_ = -1;
};

}  // namespace pelvanto
