#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class CambioCamara;
class Camera;
class CanvasGroup;
class Rect;

/// A marker over the player's pit box while that is ahead and near. There is none in a duel.
class IndicadorPitlane : public Component {
 public:
  Handle<Rect> guitexture_fondo_contenedor;
  Handle<Rect> rect_canvas;
  /// Fades the marker while it would cover the tag of a nearer car.
  Handle<CanvasGroup> velo;

 private:
  void OnStart() override;
  void OnLateFrame() override;
  /// Whether the tag shown over a computer car is nearer than `distancia` ahead of the camera and meets the marker's
  /// plate, which its arrow overhangs by a little.
  bool EtiquetaDelante(const Camera& camara, float distancia) const;

  Handle<CambioCamara> script_cambio_camara_;
  Handle<Object> objetivo3D_indicador_;
};

}  // namespace pelvanto
