/*
 * Edits the teams' performance values as a ranking in which no two teams share a value. Changes
 * stay in array_valores_actuales_, and the teams receive them only when the panel is closed.
 */
#include "menus/teams/logica_edicion_rendimiento_equipo.hpp"

#include "menus/teams/logica_escena_equipos.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LogicaEdicionRendimientoEquipo::CargarDatos() {
  for (const Equipo& equipo : VariablesGlobales::array_equipos) {
    const int i = equipo.indice_equipo;
    array_valores_actuales_[i] = equipo.GetRendimientoEquipoGuardado();
    // Set silently, so that filling the panel isn't taken for a choice by the player.
    array_drops_rendimiento_equipo[i]->SetValueSilently(array_valores_actuales_[i]);
    array_iconos_equipos[i]->texture = equipo.icono_equipo;
    array_nombres_equipos[i]->SetText(EscapeMarkup(equipo.nombre_equipo));
  }
}

void LogicaEdicionRendimientoEquipo::ActualizarValorRendimientoEquipo(int indice_drop) {
  const int nuevo = array_drops_rendimiento_equipo.at(indice_drop)->value();
  // Keeps the old value for the swap: if team A goes from 3 to 5 and team B had 5, B receives 3.
  const int anterior = std::exchange(array_valores_actuales_[indice_drop], nuevo);
  for (int otro = 0; otro < kNumeroEquipos; ++otro) {
    if (otro == indice_drop || array_valores_actuales_[otro] != nuevo) continue;
    array_valores_actuales_[otro] = anterior;
    array_drops_rendimiento_equipo[otro]->SetValueSilently(anterior);
    // One swap is enough, since the values were distinct before the change.
    return;
  }
}

void LogicaEdicionRendimientoEquipo::BotonCerrarPanelRendimientoEquipos() {
  for (Equipo& equipo : VariablesGlobales::array_equipos)
    equipo.SetRendimientoEquipoGuardado(array_valores_actuales_[equipo.indice_equipo]);
  script_logica_escena_equipos->BotonCerrarMenus();
}

}  // namespace pelvanto
