/*
 * Declares the statistics screen, whose handles must be set before OnCreate uses them. Its button
 * handlers either change panel within the scene or leave for another one.
 */
#pragma once

#include <array>

#include "menus/shell/componente_menu.hpp"
#include "menus/shell/escenas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

/// The player's career in figures, with the ladder of ranks and the achievements behind two buttons.
class LogicaEscenaEstadisticasJugador : public ComponenteMenu {
 public:
  using PorDificultad = std::array<Handle<Label>, kNumeroDificultades>;

  Handle<Object> barra_superior, panel_principal, panel_logros, panel_informacion_rango;
  Handle<Image> icono_equipo, icono_player;
  Handle<Label> texto_nombre_player, texto_categoria_actual_piloto, texto_puntos_actuales_piloto;
  // Indexed by difficulty and filled in one loop, so each array needs a label in every place.
  PorDificultad guitext_datos_carreras_disputadas, guitext_datos_podios_conseguidos, guitext_datos_carreras_ganadas;
  Handle<Label> guitext_datos_campeonatos_ganados, guitext_datos_abandonos;
  Handle<Label> guitext_datos_total_puntos_conseguidos, guitext_datos_total_carreras_disputadas;

  void BotonInformacionRango() { CambiarA(panel_informacion_rango); }
  void BotonAbrirPanelLogros() { CambiarA(panel_logros); }
  // Closing is just another change of panel, back to the main one.
  void BotonCerrarPaneles() { CambiarA(panel_principal); }
  void BotonTrofeos() { IrA(escenas::kTrofeos); }
  void BotonEquipos() { IrA(escenas::kEquipos); }

 private:
  void OnCreate() override;
  void EstablecerEstadisticas();
  void EstablecerTextoRango();
  void CambiarA(const Object* panel);
  // Expects one of the three panels. Null or any other object would hide them all, and the top bar
  // too.
  void MostrarSolo(const Object* visible);
};

}  // namespace pelvanto
