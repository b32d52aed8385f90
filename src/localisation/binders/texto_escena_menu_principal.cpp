/*
 * Puts the texts of TextoJuego on the main menu's labels. The three classes override
 * EstablecerTexto and hand pairs of label and text to the helpers Escribir and EscribirEnTodos.
 * The championship panel also looks at the state of the season.
 */
#include "localisation/binders/texto_escena_menu_principal.hpp"

#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoEscenaCampeonato::EstablecerTexto() {
  // Any state other than "in progress" makes the button offer to start a championship.
  const bool en_curso = VariablesGlobales::GetEstadoMundial() == kEstadoEnCurso;
  Escribir({
      {guitext_titulo_campeonato_del_mundo, T::titulo_campeonato_del_mundo},
      {guitext_boton_carrera_mundial,
       en_curso ? T::boton_siguiente_carrera_campeonato : T::boton_iniciar_campeonato_mundial},
      {guitext_boton_listado_clasificacion, T::boton_clasificacion_mundial},
      {guitext_boton_clasificacion_constructores, T::boton_clasificacion_constructores},
  });
}

void TextoEscenaMenuPrincipal::EstablecerTexto() {
  // Points and position appear on several labels each, so one text goes to a whole list.
  EscribirEnTodos(guitext_puntos, T::puntos);
  EscribirEnTodos(guitext_posicion, T::posicion);
  // Some buttons borrow a title text used elsewhere, such as titulo_opciones, which also heads the
  // options screen. Changing such a text changes both places.
  Escribir({
      {guitext_subtitulo_campeonato_del_mundo, T::subtitulo_campeonato_del_mundo},
      {guitext_boton_coches, T::boton_garaje},
      {guitext_boton_opciones, T::titulo_opciones},
      {guitext_boton_equipos, T::titulo_equipos},
      {guitext_boton_carrera_rapida, T::titulo_carrera_rapida},
      {guitext_boton_torneo, T::titulo_torneo},
      {guitext_boton_multijugador, T::titulo_multijugador},
      {guitext_boton_entrenamiento, T::boton_entrenamiento},
      {titulo_modo_conduccion_actual, T::titulo_conduccion},
  });
}

void TextoPanelInformacionJuego::EstablecerTexto() {
  // The first five entries are the title and the topic buttons, and the rest are the explanations.
  // The topic of driving aids has three of these: steering, braking and their settings.
  Escribir({
      {guitext_titulo_panel, T::titulo_guia},
      {guitext_boton_campeonato, T::titulo_campeonato_del_mundo},
      {guitext_boton_conduccion, T::titulo_conduccion},
      {guitext_boton_rebufo, T::titulo_rebufo},
      {guitext_boton_asistencias, T::titulo_asistencias},
      {guitext_info_campeonato, T::informacion_campeonato},
      {guitext_info_conduccion, T::informacion_modos_de_juego},
      {guitext_info_rebufo, T::informacion_rebufo},
      {guitext_info_asistencia_direccion, T::informacion_asistencia_direccion},
      {guitext_info_asistencia_frenado, T::informacion_asistencia_frenado},
      {guitext_info_asistencias, T::informacion_ajustes_asistencias},
  });
}

}  // namespace pelvanto
