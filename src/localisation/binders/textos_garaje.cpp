/*
 * Writes the current language's texts into the labels of the garage, the two set-up panels, the
 * teams screen and the texture notice. Each EstablecerTexto, which the base class runs from
 * OnStart, pairs labels with TextoJuego members through Escribir, and uses EscribirEnTodos where
 * one text goes to a whole list. The two set-up panels call EscribirPestanas first for the labels
 * they share. The texts are read at the moment of the call, so a later change of language reaches
 * these labels when EstablecerTexto runs again.
 */
#include "localisation/binders/textos_garaje.hpp"

#include "localisation/texto_juego.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoEscenaConfiguracionMonoplaza::EstablecerTexto() {
  // The acceleration entry builds a temporary string that the list holds as a string_view. It
  // lives until the whole Escribir call ends, which is long enough because SetText runs inside
  // that call; the list must not be stored for later.
  Escribir({
      {guitext_boton_guardar_configuracion, T::boton_guardar_configuracion},
      {guitext_titulo_panel_mejoras_coche, T::boton_mejoras},
      {guitext_titulo_panel_ajustes_coche, T::boton_configuracion_coche},
      {guitext_boton_reglajes_standard, T::titulo_conduccion_arcade},
      {guitext_boton_reglajes_simulacion, T::titulo_conduccion_simulacion},
      {guitext_mejoras_motor, T::titulo_motor},
      {guitext_mejoras_transmision, T::titulo_transmision},
      {guitext_mejoras_neumaticos, T::titulo_neumaticos},
      {guitext_mejoras_suspension, T::titulo_suspension},
      {guitext_mejoras_aerodinamica, T::titulo_aerodinamica},
      {guitext_boton_guardar_configuracion_personalizacion, T::boton_guardar_configuracion},
      {guitext_boton_cargar_librea_carroceria, T::boton_cargar_librea},
      {guitext_boton_cargar_librea_halo, T::boton_cargar_librea},
      {guitext_boton_discord, T::boton_unete_a_discord},
      {guitext_boton_tutorial_youtube, T::boton_tutorial_youtube},
      {guitext_vel_maxima, T::velocidad_maxima},
      {guitext_aceleracion, T::aceleracion + " 0-100 km/h"},
      {guitext_agarre_curva, T::agarre},
      {guitext_frenos, T::frenos},
  });
  // One text for however many team titles are bound; an empty list writes nothing.
  EscribirEnTodos(guitext_titulo_equipo, T::titulo_equipos);
}

// Labels the tabs with the same TextoJuego members that TextoMenuAjustesStandard uses for its
// headings, so tab and heading agree in each language.
void TextoPestanasAjustes::EscribirPestanas() {
  Escribir({
      {guitext_titulo_panel, T::boton_configuracion_coche},
      {guitext_boton_motor, T::titulo_motor},
      {guitext_boton_transmision, T::titulo_transmision},
      {guitext_boton_suspension, T::titulo_suspension},
      {guitext_boton_aerodinamica, T::titulo_aerodinamica},
      {guitext_boton_frenos, T::frenos},
  });
}

void TextoMenuAjustesStandard::EstablecerTexto() {
  EscribirPestanas();
  Escribir({
      {guitext_titulo_motor, T::titulo_motor},
      {guitext_titulo_transmision, T::titulo_transmision},
      {guitext_titulo_suspension, T::titulo_suspension},
      {guitext_titulo_aerodinamica, T::titulo_aerodinamica},
      {guitext_titulo_frenos, T::frenos},
  });
  // The standard panel repeats each statistic, so these five go through lists: with three labels
  // in guitext_velocidad, all three read velocidad_maxima.
  EscribirEnTodos(guitext_velocidad, T::velocidad_maxima);
  EscribirEnTodos(guitext_aceleracion, T::aceleracion);
  EscribirEnTodos(guitext_agarre, T::agarre);
  EscribirEnTodos(guitext_desgaste, T::titulo_desgaste);
  EscribirEnTodos(guitext_frenos, T::frenos);
}

void TextoAjustesSimulacion::EstablecerTexto() {
  EscribirPestanas();
  Escribir({
      {guitext_titulo_rendimiento_motor, T::titulo_rendimiento_motor},
      {guitext_titulo_freno_motor, T::titulo_freno_motor},
      {guitext_titulo_relacion_marchas, T::titulo_relacion_marchas},
      {guitext_titulo_altura_suspension_delantera, T::titulo_altura_suspension_delantera},
      {guitext_titulo_altura_suspension_trasera, T::titulo_altura_suspension_trasera},
      {guitext_titulo_dureza_suspension_delantera, T::titulo_dureza_suspension_delantera},
      {guitext_titulo_dureza_suspension_trasera, T::titulo_dureza_suspension_trasera},
      {guitext_titulo_aleron_delantero, T::titulo_aleron_delantero},
      {guitext_titulo_aleron_trasero, T::titulo_aleron_trasero},
      {guitext_titulo_frenos, T::frenos},
      {guitext_info_motor_simulacion, T::info_motor_simulacion},
      {guitext_info_transmision_simulacion, T::info_transmision_simulacion},
      {guitext_info_suspension_simulacion, T::info_suspension_simulacion},
      {guitext_info_aerodinamica_simulacion, T::info_aerodinamica_simulacion},
      {guitext_info_frenos_simulacion, T::info_frenos_simulacion},
  });
}

// One key, boton_rendimiento, serves both the button and the title, so editing that text changes
// the two together.
void TextoEscenaEquipos::EstablecerTexto() {
  Escribir({
      {guitext_titulo_panel_equipos, T::titulo_equipos},
      {guitext_boton_rendimiento, T::boton_rendimiento},
      {guitext_titulo_rendimiento, T::boton_rendimiento},
      {guitext_mensaje_modificacion_rendimiento_equipos, T::mensaje_modificacion_rendimiento_equipos},
      {guitext_info_rendimiento, T::info_rendimiento},
      {guitext_boton_guardar, T::boton_guardar_configuracion},
      {guitext_boton_discord, T::boton_unete_a_discord},
  });
}

void TextoPanelAvisoTexturaCargada::EstablecerTexto() { texto_aviso->SetText(T::info_carga_textura); }

}  // namespace pelvanto
