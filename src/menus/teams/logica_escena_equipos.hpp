#pragma once

#include "menus/shell/componente_menu.hpp"
#include "platform/core/signal.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

class LogicaEdicionIconosEquipos;
class LogicaEdicionRendimientoEquipo;
class LogicaEdicionTextosEquipos;
class LogicaPanelEdicionRopaPiloto;

/// The team editor: holds the current team, and switches between its page, the performance order and the suits.
class LogicaEscenaEquipos : public ComponenteMenu {
 public:
  Handle<Label> guitext_titulo_tu_equipo, texto_indicador_rendimiento;
  Color color_tu_equipo, color_equipo_ia;
  Handle<Object> menu_equipos, menu_rendimiento_equipos, menu_edicion_ropa_piloto, barra_superior;
  Handle<Object> panel_aviso_modificacion_rendimiento;
  Handle<Object> escenario_principal, escenario_ropa_piloto;

  Handle<LogicaEdicionTextosEquipos> script_logica_edicion_textos_equipo;
  Handle<LogicaEdicionIconosEquipos> script_logica_edicion_iconos_equipo;
  Handle<LogicaEdicionRendimientoEquipo> script_rendimiento_equipo;
  Handle<LogicaPanelEdicionRopaPiloto> script_edicion_ropa_piloto;

  /// A team's page has come into view; the main set dresses for it.
  Signal<int> al_mostrar_equipo;

  int GetIndiceEquipo() const { return indice_equipo_actual_; }

  void BotonFlechaDerechaEquipo() { Avanzar(1); }
  void BotonFlechaIzquierdaEquipo() { Avanzar(-1); }
  /// Names and icons only.
  void BotonResetearEquipo();
  void BotonAbrirMenuRendimiento();
  void BotonAbrirAvisoRendimiento();
  void BotonAbrirMenuEdicionRopa(int indice_pareja);
  /// Back to the team's page. It saves nothing.
  void BotonCerrarMenus();

 private:
  void OnStart() override { MostrarEquipo(); }
  void Avanzar(int equipos);
  void MostrarEquipo();
  void MostrarVestuario(bool visible);

  int indice_equipo_actual_ = 0;
};

}  // namespace pelvanto
