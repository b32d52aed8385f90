#pragma once

#include <vector>

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/image.hpp"

namespace pelvanto {

class HUDDineroBarraSuperior;
class LogicaOpcion;

/// The tabs of the options screen, its two notes on the driving modes, and the way back.
class LogicaEscenaOpciones : public ComponenteMenu {
 public:
  Handle<Object> panel_principal;
  Handle<Object> panel_info_conduccion_arcade, panel_info_conduccion_simulacion;
  std::vector<Handle<Object>> array_paneles_opciones;
  std::vector<Handle<Image>> array_botones_opciones;
  Color color_boton_activado, color_boton_desactivado;
  std::vector<Handle<LogicaOpcion>> array_logica_opciones;
  Handle<HUDDineroBarraSuperior> dinero;

  void BotonSeleccionPanel(int indice_panel);
  void BotonAtras();
  void AbrirPanelInfoConduccionArcade() { MostrarPanel(panel_info_conduccion_arcade); }
  void AbrirPanelInfoConduccionSimulacion() { MostrarPanel(panel_info_conduccion_simulacion); }
  void BotonCerrarPanelInformacionConduccion() { MostrarPanel(panel_principal); }
  /// Rewrites the value of every row, and the balance with the new language's separators.
  void ActualizaTextosIdioma();

 private:
  void OnStart() override { BotonSeleccionPanel(0); }
  void MostrarPanel(const Object* visible);
};

}  // namespace pelvanto
