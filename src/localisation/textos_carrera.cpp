/*
 * Fills the labels of a circuit scene from the current language, the game mode and the penalties
 * option. TextoEscenasJugables writes once at start, so mode and option have to be set before
 * then, whereas the assists panel writes again each time it is enabled and picks up a change of
 * language.
 */
#include "localisation/textos_carrera.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/utf8.hpp"
#include "platform/ui/label.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void TextoEscenasJugables::EstablecerTexto() {
  using T = TextoJuego;
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  // Added to the current and best lap titles when the penalties option is 1; otherwise an empty
  // suffix leaves them as they are.
  const char* con_penalizaciones = Referencias::opcion_penalizaciones == 1 ? " (T)" : "";
  texto_tipo_carrera_leaderboard->SetText(T::GetTituloTipoCarrera(modo));
  texto_vuelta_no_valida->SetText(T::salidas_de_pista + " (" + T::vuelta_no_valida + ")");
  texto_tiempo_vuelta->SetText(T::tiempo_vuelta_actual + con_penalizaciones);
  texto_mejor_tiempo_vuelta->SetText(T::mejor_tiempo_vuelta + con_penalizaciones);
  texto_limite_de_pista->SetText(T::salidas_de_pista);
  guitext_info_condiciones_climaticas_actuales->SetText(T::info_condiciones_climaticas_actuales);
  guitext_boton_continuar->SetText(T::boton_continuar);
  guitext_control->SetText(utf8::ToUpper(T::control));
  guitext_sonido_motor->SetText(utf8::ToUpper(T::sonido_motor));
  // Training ends with its own wording; the other modes show the text for retiring.
  guitext_boton_retirarse->SetText(modo == TipoModoJuego::Entrenamiento ? T::boton_finalizar_entrenamiento
                                                                        : T::boton_abandonar);
  guitext_info_drs->SetText(T::info_drs);
  guitext_asistencia_direccion->SetText(T::asistencia_direccion);
  guitext_asistencia_frenado->SetText(T::asistencia_frenado);
}

void TextoPanelMensajeAsistencias::OnEnable() {
  guitext_titulo_panel->SetText(TextoJuego::titulo_asistencias_activadas);
  guitext_info_asistencia_direccion->SetText(TextoJuego::informacion_asistencia_direccion);
  guitext_info_asistencia_frenado->SetText(TextoJuego::informacion_asistencia_frenado);
  guitext_info_asistencias->SetText(TextoJuego::informacion_ajustes_asistencias);
  guitext_boton_continuar->SetText(TextoJuego::boton_continuar);
}

}  // namespace pelvanto
