#pragma once

#include "menus/shell/componente_menu.hpp"

namespace pelvanto {

/// The choice between the calendar's circuits (0) and the others.
class LogicaEscenaSeleccionTipoCircuito : public ComponenteMenu {
 public:
  void BotonSeleccionTipoCircuito(int indice);
};

/// The choice of a circuit for practice or a quick race.
class LogicaEscenaSeleccionCircuitos : public ComponenteMenu {
 public:
  Handle<Object> menu_urbanos;
  Handle<Object> menu_circuitos;
  Handle<Object> gui_principal;
  Handle<Object> panel_aviso_rango_necesario;

  /// The player's rank is too low for it.
  static bool CircuitoBloqueado(int indice_circuito);
  static constexpr bool EsOvalo(int indice_circuito) { return indice_circuito == 21 || indice_circuito == 23; }

  void BotonCircuitoSeleccionado(int indice_circuito);
  void BotonCerrarPanelAvisoRangoNecesario() { MostrarAviso(false); }

 private:
  void OnStart() override;
  void MostrarAviso(bool visible);
};

}  // namespace pelvanto
