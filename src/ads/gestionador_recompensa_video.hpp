#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class AdVideo;
class CanvasGroup;
class LogicaEscenaResumenCarrera;

/// The summary's watch-video button: looks as available as an advert is, and passes the reward on.
class GestionadorRecompensaVideo : public Component {
 public:
  Handle<Object> panel_ver_video, panel_sustituto_ver_video;
  Handle<CanvasGroup> boton_ver_video;
  Handle<LogicaEscenaResumenCarrera> script_resumen_carrera;

  void BotonVerVideo();
  Routine Recompensar();

 private:
  void OnCreate() override;
  void OnStart() override { Start(ComprobarDisponibilidadVideo()); }
  Routine ComprobarDisponibilidadVideo();
  void EstablecerTexturaBotonDesactivado(bool desactivado);

  Handle<AdVideo> adVideo_;
};

}  // namespace pelvanto
