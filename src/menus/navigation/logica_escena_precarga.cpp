/*
 * Starts the release of resources on entry and loads the current circuit's scene when the release
 * reports that it is complete.
 */
#include "menus/navigation/logica_escena_precarga.hpp"

#include "state/herramientas.hpp"
#include "state/liberador_recursos.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LogicaEscenaPrecarga::OnStart() {
  // Subscribed before the release starts, so a completion reported during that call is not missed.
  script_liberar_recursos->onLiberacionCompleta.Subscribe(this, &LogicaEscenaPrecarga::CargarCircuito);
  script_liberar_recursos->Liberar();
}

void LogicaEscenaPrecarga::CargarCircuito() {
  const int circuito = VariablesGlobales::ObtenerIndiceCircuito();
  Start(Herramientas::CargarEscena(world(), VariablesGlobales::array_nombres_escenas_circuitos.at(circuito), 0));
}

}  // namespace pelvanto
