/*
 * Declares the pause menu's links to its widgets and to the scripts it controls, together with the
 * handlers for its buttons. Public handlers respond to the player, and the private methods apply a
 * change or redraw the state. Sliders report through a single handler that is told which setting
 * moved.
 */
#pragma once

#include <array>

#include "platform/core/color.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Button;
class Controles;
class GestionSonidosEscena;
class Label;
class Slider;

/// The pause menu: stops a single-player race, changes the driving settings at once, and continues or abandons.
class MenuAjustesPausa : public Component {
 public:
  // Tells OnSliderModificado which slider sent the value, as both deliver only a number.
  enum Ajuste { kSensibilidad, kSonidoMotor };

  Handle<Slider> slider_sonido_motor, slider_sensibilidad_controles;
  Handle<Label> texto_valor_sonido_motor, texto_valor_sensibilidad_controles;
  Handle<Button> boton_asistencia_direccion, boton_asistencia_frenado;
  Handle<Label> texto_valor_asistencia_direccion, texto_valor_asistencia_frenado;
  Color color_asistencia_activada{0.22f, 0.45f, 0.28f};
  Color color_asistencia_desactivada{0.28f, 0.28f, 0.28f};

  /// By control scheme.
  std::array<Handle<Object>, 4> array_marcas_seleccion_controles;
  // Index k is the same scheme here, in the marks above and in the saved option.
  std::array<Handle<Button>, 4> botones_seleccion_controles;
  Color color_control_seleccionado = Color::Hex(0x405B70);
  Color color_control_no_seleccionado = Color::Hex(0x808080);

  Handle<Object> menu_pausa;
  // Disabled while the menu is open.
  Handle<Controles> script_controles;
  Handle<GestionSonidosEscena> script_sonidos_escena;

  void BotonMenuPausa();
  void BotonContinuar();
  void BotonAbandonar();
  void BotonSeleccionControl(int indice_control);
  void BotonAsistenciaDireccion();
  void BotonAsistenciaFrenado();

 private:
  void OnStart() override;
  void OnSliderModificado(float valor, Ajuste ajuste);
  void AplicarAsistencias();
  void ActualizarEstadoAsistencias();
  // Only redraws the marks and colours; saving is done by BotonSeleccionControl.
  void ActualizarEstadoSeleccionControles(int indice_control);
};

}  // namespace pelvanto
