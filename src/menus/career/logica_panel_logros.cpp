/*
 * Writes the points of each achievement, greys out the locked ones and switches between the pages.
 * Locks are read only in OnCreate, so a later unlock does not show until the panel is created
 * again.
 */
#include "menus/career/logica_panel_logros.hpp"

#include <fmt/core.h>

#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {

void LogicaPanelLogros::OnCreate() {
  // The icons set the count. The other lists go through at(), so a shorter one throws.
  for (int logro = 0; logro < int(array_iconos_logros.size()); ++logro) {
    experiencia_logros.at(logro)->SetText(
        fmt::format("{}\nPoints", VariablesGlobalesEstadisticas::array_puntos_logros.at(logro)));
    if (prueba_todo_desbloqueado || VariablesGlobalesEstadisticas::GetLogrosDesbloqueados(logro) != 0) continue;
    array_iconos_logros[logro]->texture = sprite_logro_bloqueado;
    experiencia_logros[logro]->color = descripcion_logros.at(logro)->color = color_texto_puntos_desactivado;
  }
  MostraPanel(0);
}

void LogicaPanelLogros::BotonesActivarPaneles(int indice_panel) {
  Pulsar();
  MostraPanel(indice_panel);
}

void LogicaPanelLogros::MostraPanel(int indice_panel) {
  // An index that matches no page hides them all.
  for (int panel = 0; panel < int(array_paneles_logros.size()); ++panel) {
    const bool elegido = panel == indice_panel;
    array_paneles_logros[panel]->SetActive(elegido);
    array_botones_paneles.at(panel)->color = elegido ? color_boton_activado : color_boton_desactivado;
    array_texto_botones_paneles.at(panel)->color = elegido ? color_texto_activado : color_texto_desactivado;
  }
}

}  // namespace pelvanto
