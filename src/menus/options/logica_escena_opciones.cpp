/*
 * Switches the tabs and the driving notes of the options screen, and refreshes its rows after a
 * change of language. The rows call back into it: a new driving mode opens a note, and a new
 * language rewrites the values.
 */
#include "menus/options/logica_escena_opciones.hpp"

#include "menus/options/logica_opcion.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LogicaEscenaOpciones::BotonSeleccionPanel(int indice_panel) {
  for (int panel = 0; panel < int(array_paneles_opciones.size()); ++panel) {
    array_paneles_opciones[panel]->SetActive(panel == indice_panel);
    array_botones_opciones.at(panel)->color = panel == indice_panel ? color_boton_activado : color_boton_desactivado;
  }
}

void LogicaEscenaOpciones::BotonAtras() {
  // A second press, while the first is being heard out, is dropped by the loader.
  const bool al_menu = std::exchange(VariablesGlobales::venimos_de_menu_principal, false);
  // The flag was cleared as it was read, so a later visit goes back to the race menu unless the
  // flag is set again.
  IrA(al_menu ? escenas::kMenuPrincipal : escenas::kMenuCarrera);
}

void LogicaEscenaOpciones::MostrarPanel(const Object* visible) {
  Pulsar();
  for (Object* panel : {panel_principal, panel_info_conduccion_arcade, panel_info_conduccion_simulacion}) {
    panel->SetActive(panel == visible);
  }
}

void LogicaEscenaOpciones::ActualizaTextosIdioma() {
  for (LogicaOpcion* fila : array_logica_opciones) {
    // Reads the stored value, not the row's own copy, and this also refreshes the locks that
    // depend on it.
    fila->texto_opcion_seleccionada->SetText(fila->ObtenerTextoOpcion(fila->ObtenerOpcionGuardada()));
  }
  if (dinero) dinero->EstablecerTextoCreditos();
}

}  // namespace pelvanto
