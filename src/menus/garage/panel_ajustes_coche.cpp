/*
 * Runs the part of a set-up panel that does not depend on the kind of sliders: which model is
 * edited, when its values are loaded, and where closing leads. Derived panels supply the loading,
 * saving and slider wiring.
 */
#include "menus/garage/panel_ajustes_coche.hpp"

#include "driving/player/control_coche_player.hpp"
#include "menus/garage/logica_escena_seleccion_coche.hpp"
#include "race/referee/game_logic.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void PanelAjustesCoche::OnStart() {
  // Only a race looks the model up here; otherwise coche_seleccionado keeps the value it already
  // has.
  if (escena_carrera) coche_seleccionado = VariablesGlobalesCoches::GetCocheSeleccionado();
  PrepararSliders();
  CargarAjustesCoche(coche_seleccionado);
  ActivarPanelAjuste(0);
}

void PanelAjustesCoche::EstablecerDatosCocheActual(int indice_coche) {
  coche_seleccionado = indice_coche;
  CargarAjustesCoche(indice_coche);
}

void PanelAjustesCoche::BotonActivarPanelCentralAjuste(int indice_boton) {
  ActivarPanelAjuste(indice_boton);
  Pulsar();
}

void PanelAjustesCoche::BotonCerrarYGuardarConfiguracion() {
  GuardarAjustesCoche(coche_seleccionado);
  if (escena_carrera) {
    Referencias::script_gamelogic->BotonCerrarMenus();
  } else {
    script_logica_escena_seleccion_coche->BotonCerrarPaneles();
  }
}

bool PanelAjustesCoche::HayCocheEnPista() const { return escena_carrera && Referencias::script_coche_player; }

}  // namespace pelvanto
