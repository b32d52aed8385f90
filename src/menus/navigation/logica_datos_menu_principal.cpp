/*
 * Fills the main menu's labels once, at start, from the global championship state: credits, next
 * round, and the player's points and places. Nothing here refreshes them later.
 */
#include "menus/navigation/logica_datos_menu_principal.hpp"

#include <fmt/core.h>

#include "localisation/formato_numeros.hpp"
#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LogicaDatosMenuPrincipal::OnStart() {
  const int ronda = VariablesGlobales::GetCircuitoActual();
  creditos_barra_superior->SetText(ConMiles(VariablesGlobales::GetCreditos()));
  // Rounds count from 0, so round 0 is shown as 1.
  guitext_titulo_siguiente_carrera->SetText(
      fmt::format("{}  {}/{}", TextoJuego::boton_siguiente_carrera_campeonato, ronda + 1, kRondasCampeonato));
  guitext_titulo_nombre_circuito->SetText(VariablesGlobales::array_nombres_texto_circuitos.at(ronda));
  // The flags must be in round order and cover every round, as at() throws past the end.
  icono_bandera->texture = array_banderas.at(ronda);

  guitext_puntos_piloto->SetText(std::to_string(VariablesGlobales::ObtenerPuntosJugador()));
  guitext_posicion_piloto->SetText(fmt::format("P{}", VariablesGlobales::ObtenerPosicionJugador()));
  guitext_puntos_constructores->SetText(std::to_string(VariablesGlobales::ObtenerPuntosConstructoresJugador()));
  guitext_posicion_constructores->SetText(fmt::format("P{}", VariablesGlobales::ObtenerPosicionConstructoresJugador()));
}

}  // namespace pelvanto
