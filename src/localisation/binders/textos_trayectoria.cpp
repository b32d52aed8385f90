/*
 * Fills the labels of the standings, trophies, statistics and achievements screens in the current
 * language. Fixed texts go through Escribir, while labels held in arrays are written by loops over
 * difficulty, rank or achievement, with the index also choosing the text.
 */
#include "localisation/binders/textos_trayectoria.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/utf8.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoMenuClasificacion::EstablecerTexto() {
  Escribir({{guitext_titulo_clasificacion, T::titulo_clasificacion_mundial}, {guitext_titulo_piloto, T::piloto}});
}

void TextoMenuClasificacionConstructores::EstablecerTexto() {
  Escribir({{guitext_titulo_clasificacion_constructores, T::titulo_clasificacion_constructores},
            {guitext_titulo_equipos, T::titulo_equipos}});
}

void TextoEscenaTrofeos::EstablecerTexto() { guitext_campeonatos_ganados->SetText(T::campeonatos_ganados + ":"); }

void TextoEscenaEstadisticasJugador::EstablecerTexto() {
  for (int dificultad = 0; dificultad < kNumeroDificultades; ++dificultad) {
    // Built once per difficulty and appended to three titles: a difficulty text of "X" turns
    // carreras_disputadas into that text followed by " X:".
    const std::string categoria = " " + VariablesGlobalesOpciones::GetTextoDificultad(dificultad) + ":";
    guitext_carreras_disputadas[dificultad]->SetText(T::carreras_disputadas + categoria);
    guitext_podios_conseguidos[dificultad]->SetText(T::podios_conseguidos + categoria);
    guitext_carreras_ganadas[dificultad]->SetText(T::carreras_ganadas + categoria);
  }
  // The array's size sets the bound. A rank without a titulo_rango_N key gets an empty title,
  // because the lookup returns an empty text.
  for (int rango = 0; rango < int(guitext_titulo_rango.size()); ++rango)
    guitext_titulo_rango[rango]->SetText(T::GetTituloRango(rango));
  EscribirEnTodos(guitext_puntos_de_prestigio_panel_info, T::puntos_de_prestigio_piloto);
  Escribir({
      {guitext_titulo_estadisticas_0, T::estadisticas},
      {guitext_boton_trofeos, T::boton_trofeos},
      {guitext_boton_logros, T::boton_logros},
      {guitext_boton_informacion_puntos, utf8::ToUpper(T::puntos_de_prestigio_piloto)},
      {titulo_panel_informacion_puntos, utf8::ToUpper(T::puntos_de_prestigio_piloto)},
      {guitext_campeonatos_ganados, T::campeonatos_ganados + ":"},
      {guitext_abandonos, T::abandonos + ":"},
      {guitext_total_puntos_conseguidos, T::total_puntos_conseguidos + ":"},
      {guitext_carreras_totales_disputadas, T::carreras_disputadas + ":"},
  });
}

void TextoPanelLogros::EstablecerTexto() {
  Escribir({{titulo_panel_logros, T::boton_logros}, {array_texto_botones[0], T::boton_genericos}});
  for (int logro = 0; logro < kNumeroLogros; ++logro) array_titulos_logros[logro]->SetText(T::GetTituloLogro(logro));
  for (int dificultad = 0; dificultad < kNumeroDificultades; ++dificultad) {
    // Shifted by one because button 0 holds the general page: difficulty 0 goes to button 1 and
    // difficulty 2 to button 3.
    array_texto_botones[1 + dificultad]->SetText(VariablesGlobalesOpciones::GetTextoDificultad(dificultad));
  }
}

}  // namespace pelvanto
