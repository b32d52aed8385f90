/*
 * Fills the statistics screen once, when it is created, from the global state and the stored
 * statistics. After that one of three panels shows at a time, and changing panel passes through
 * CambiarA to MostrarSolo without reading any figure again.
 */
#include "menus/career/logica_escena_estadisticas_jugador.hpp"

#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {

using Estadisticas = VariablesGlobalesEstadisticas;

void LogicaEscenaEstadisticasJugador::OnCreate() {
  const Piloto& jugador = Jugador();
  // Escaped so that characters which the label would take as markup show as plain text.
  texto_nombre_player->SetText(EscapeMarkup(jugador.nombre_piloto));
  icono_player->texture = jugador.icono_piloto;
  icono_equipo->texture = VariablesGlobales::array_equipos.at(0).icono_equipo;
  EstablecerEstadisticas();
  EstablecerTextoRango();
  MostrarSolo(panel_principal);
}

void LogicaEscenaEstadisticasJugador::EstablecerEstadisticas() {
  // Wide enough for the sum to go beyond an int. The total is added up here from the difficulties:
  // 10 races on one and 5 on another give 15.
  std::int64_t numero_carreras_disputadas = 0;
  for (int dificultad = 0; dificultad < kNumeroDificultades; ++dificultad) {
    numero_carreras_disputadas += Estadisticas::GetCarrerasDisputadas(dificultad);
    guitext_datos_carreras_disputadas[dificultad]->SetText(
        std::to_string(Estadisticas::GetCarrerasDisputadas(dificultad)));
    guitext_datos_podios_conseguidos[dificultad]->SetText(
        std::to_string(Estadisticas::GetPodiosConseguidos(dificultad)));
    guitext_datos_carreras_ganadas[dificultad]->SetText(std::to_string(Estadisticas::GetCarrerasGanadas(dificultad)));
  }
  guitext_datos_campeonatos_ganados->SetText(std::to_string(Estadisticas::GetCampeonatosGanados()));
  guitext_datos_abandonos->SetText(std::to_string(Estadisticas::GetAbandonos()));
  guitext_datos_total_puntos_conseguidos->SetText(std::to_string(Estadisticas::GetPuntosTotalesConseguidos()));
  guitext_datos_total_carreras_disputadas->SetText(std::to_string(numero_carreras_disputadas));
}

void LogicaEscenaEstadisticasJugador::EstablecerTextoRango() {
  texto_puntos_actuales_piloto->SetText(std::to_string(Estadisticas::GetPuntosJugador()));
  texto_categoria_actual_piloto->SetText(TextoJuego::GetTituloRango(Estadisticas::GetRangoActualPiloto()));
}

// For the buttons. OnCreate calls MostrarSolo directly, because opening the screen is not a press.
void LogicaEscenaEstadisticasJugador::CambiarA(const Object* panel) {
  Pulsar();
  MostrarSolo(panel);
}

void LogicaEscenaEstadisticasJugador::MostrarSolo(const Object* visible) {
  // Setting all three each time also hides the panel shown before, so the current one need not be
  // remembered.
  for (Object* panel : {panel_principal, panel_logros, panel_informacion_rango}) panel->SetActive(panel == visible);
  barra_superior->SetActive(visible == panel_principal);
}

}  // namespace pelvanto
