/*
 * Labels the options screen in one pass, from TextoJuego and two fixed words.
 */
#include "localisation/binders/texto_escena_opciones.hpp"

#include "localisation/texto_juego.hpp"

namespace pelvanto {

// Reads the texts afresh on each call and keeps no state, so it can be run again at any time to
// relabel the whole screen.
void TextoEscenaOpciones::EstablecerTexto() {
  using T = TextoJuego;
  // "TEAM RADIO" and "FPS" are literals and stay the same in every language. The two difficulty
  // titles are joined from two texts with a space, so "Difficulty" and "Quick race" would give
  // "Difficulty Quick race"; the word order is fixed here. titulo_opciones and
  // titulo_graficos_juego each serve two labels, a button and a title.
  Escribir({
      {titulo_menu, T::titulo_opciones},
      {titulo_boton_general, T::titulo_general},
      {titulo_boton_opciones_carrera, T::titulo_opciones},
      {titulo_boton_dificultad, T::boton_dificultad},
      {titulo_boton_graficos, T::titulo_graficos_juego},
      {titulo_boton_camara, T::titulo_camara},
      {titulo_conduccion, T::titulo_conduccion},
      {titulo_vueltas, T::vueltas},
      {titulo_carrera_clasificacion, T::carrera_de_clasificacion},
      {titulo_clima, T::titulo_clima},
      {titulo_horario, T::titulo_horario_carrera},
      {titulo_forzar_lluvia, T::titulo_frozar_lluvia_inicio},
      {titulo_team_radio, "TEAM RADIO"},
      {titulo_dificultad_campeonato, T::boton_dificultad + " " + T::titulo_campeonato_del_mundo},
      {titulo_dificultad_carrera_rapida, T::boton_dificultad + " " + T::titulo_carrera_rapida},
      {titulo_adelantamiento_ia, T::titulo_adelantamiento_ia},
      {titulo_resistencia_coche, T::titulo_resistencia_coche},
      {titulo_limites_de_pista, T::titulo_info_penalizaciones},
      {titulo_nivel_grafico, T::titulo_graficos_juego},
      {titulo_fps, "FPS"},
      {titulo_idioma, T::titulo_idioma_juego},
      {titulo_sonido, T::titulo_sonido_juego},
      {titulo_ajustes_fov, T::titulo_ajustes_fov},
      {titulo_fov_dinamico, T::titulo_fov_dinamico},
      {titulo_efecto_cockpit, T::titulo_cockpit},
      {titulo_panelconduccion_standard, T::titulo_conduccion_arcade},
      {titulo_panel_conduccion_simulacion, T::titulo_conduccion_simulacion},
      {info_conduccion_standard, T::info_conduccion_arcade},
      {info_conduccion_simulacion, T::info_conduccion_simulacion},
  });
}

}  // namespace pelvanto
