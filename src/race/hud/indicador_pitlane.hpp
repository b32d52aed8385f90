#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class CambioCamara;
class Rect;

/// A marker over the player's pit box while that is ahead and near. There is none in a duel.
class IndicadorPitlane : public Component {
 public:
  Handle<Rect> guitexture_fondo_contenedor;
  Handle<Rect> rect_canvas;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  Handle<CambioCamara> script_cambio_camara_;
  Handle<Object> objetivo3D_indicador_;
};

}  // namespace pelvanto
