#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Label;

/// Fills the fixed labels of a circuit scene: the HUD and the pause menu.
class TextoEscenasJugables : public Component {
 public:
  Handle<Label> texto_tipo_carrera_leaderboard, texto_vuelta_no_valida, texto_tiempo_vuelta, texto_mejor_tiempo_vuelta;
  Handle<Label> texto_limite_de_pista, guitext_info_condiciones_climaticas_actuales, guitext_info_drs;
  Handle<Label> guitext_boton_continuar, guitext_boton_retirarse, guitext_control, guitext_sonido_motor;
  Handle<Label> guitext_asistencia_direccion, guitext_asistencia_frenado;

  void EstablecerTexto();

 private:
  void OnStart() override { EstablecerTexto(); }
};

/// Fills the one-time notice about the driving assists whenever it is shown.
class TextoPanelMensajeAsistencias : public Component {
 public:
  Handle<Label> guitext_titulo_panel, guitext_info_asistencia_direccion, guitext_info_asistencia_frenado;
  Handle<Label> guitext_info_asistencias, guitext_boton_continuar;

 private:
  void OnEnable() override;
};

}  // namespace pelvanto
