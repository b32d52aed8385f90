#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class CanvasGroup;
class Image;
class Label;

/// What the splash shows: the logo fades in and a line fills while Presentacion waits. Add it after Presentacion, which
/// sets the language.
class PantallaPresentacion : public Component {
 public:
  Handle<CanvasGroup> logotipo;
  Handle<Image> barra_espera;
  Handle<Label> guitext_cargando;
  Handle<Label> guitext_mas_informacion;

 private:
  void OnStart() override;
  void OnFrame() override;

  float tiempo_ = 0;
};

}  // namespace pelvanto
