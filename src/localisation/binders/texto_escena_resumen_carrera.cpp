/*
 * Writes the labels of the summary shown after a session. EstablecerTexto first has
 * EscribirTitulos compose the headings, which depend on the game mode, the difficulty and the
 * current circuit, and then fills the remaining labels with fixed texts. Mode and circuit are read
 * from global state at the moment of the call, so the headings describe whatever is current then.
 */
#include "localisation/binders/texto_escena_resumen_carrera.hpp"

#include <fmt/core.h>

#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoEscenaResumenCarrera::EscribirTitulos() {
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  const bool campeonato = modo == TipoModoJuego::CampeonatoDelMundo;
  // Every mode but the championship gets the tournament's title here, which is why the race
  // heading below tests for the quick race itself.
  const std::string& temporada = campeonato ? T::titulo_campeonato_del_mundo : T::titulo_torneo;
  // The suffix shared by the headings, such as "  (Easy)  <color=#ffff00>Circuit 1</color>". Its
  // two leading spaces set it off from the title, and the tag colours the circuit's name yellow.
  // at() throws on a circuit index out of range.
  const std::string detalle = fmt::format(
      "  ({})  <color=#ffff00>{}</color>",
      VariablesGlobalesOpciones::GetTextoDificultad(VariablesGlobalesOpciones::GetDificultadSeleccionada(modo)),
      VariablesGlobales::array_nombres_texto_circuitos.at(VariablesGlobales::ObtenerIndiceCircuito()));
  // The season's panel takes the bare title, while the headings of the session's own panels carry
  // the suffix.
  Escribir({
      {guitext_titulo_panel_final_campeonato, temporada},
      {guitext_recompensa_finalizacion_campeonato,
       campeonato ? T::recompensa_finalizacion_campeonato : T::recompensa_finalizacion_torneo},
      {guitext_recompensa_ganador_campeonato,
       campeonato ? T::recompensa_ganador_campeonato : T::recompensa_ganador_torneo},
      {guitex_titulo_carrera, (modo == TipoModoJuego::CarreraRapida ? T::titulo_carrera_rapida : temporada) + detalle},
      {guitext_titulo_panel_penalizaciones, T::titulo_limites_pista_excedidos + detalle},
      {guitext_titulo_panel_pitstops, titulo_pitstops + detalle},
      {guitex_titulo_panel_entrenamiento, T::boton_entrenamiento + detalle},
      {guitext_titulo_panel_resultado_clasificacion, T::titulo_resultado_clasificacion + detalle},
  });
}

void TextoEscenaResumenCarrera::EstablecerTexto() {
  EscribirTitulos();
  EscribirEnTodos(guitext_boton_menu_principal, T::boton_menu_principal);
  // Laps are counted from 0 in the array but shown from 1: element 0 reads "<lap> 1".
  for (int vuelta = 0; vuelta < kVueltasClasificacion; ++vuelta) {
    guitex_vueltas_clasificacion[vuelta]->SetText(fmt::format("{} {}", T::vuelta, vuelta + 1));
  }
  Escribir({
      {guitex_vuelta, T::vuelta},
      {guitex_tiempo, T::tiempo_vuelta_ranking},
      {guitex_neumaticos, T::titulo_neumaticos},
      {guitex_motor, T::titulo_motor},
      {guitex_transmision, T::titulo_transmision},
      {guitex_suspension, T::titulo_suspension},
      {guitex_aerodinamica, T::titulo_aerodinamica},
      {guitex_boton_subir_tiempo_vuelta, T::titulo_subir_tiempo_vuelta},
      {guitex_piloto, T::piloto},
      {guitext_dinero_conseguido, T::dinero_ganado},
      {guitext_dinero_total, T::dinero_total},
      {guitext_posicion, T::posicion},
      {guitext_puntos, T::puntos_conseguidos},
      {guitext_boton_incidencias, T::boton_incidencias},
      {guitext_piloto_panel_penalizaciones, T::piloto},
      {guitext_tiempo_total_carrera, T::tiempo},
      {guitext_salidas_de_pista, T::salidas_de_pista},
      {guitext_segundos_penalizacion, T::penalizacion},
      {guitext_tiempo_total_carrera_tras_penalizaciones, T::tiempo_final},
      {guitext_titulo_video_recompensa, T::recompensas},
      {guitext_informacion_video_recompensa, T::info_ver_video_recompensa},
  });
}

}  // namespace pelvanto
