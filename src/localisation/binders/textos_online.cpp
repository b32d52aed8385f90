/*
 * Fills the labels of the multiplayer, cloud-save and online-records screens in the current
 * language. OnStart in the base class leads to EstablecerTexto, which hands label and text pairs
 * to Escribir. The records screen also upper-cases its column headings, joins two texts for each
 * penalty button and takes the circuit names from VariablesGlobales instead of TextoJuego.
 */
#include "localisation/binders/textos_online.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/utf8.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoEscenaMultijugador::EstablecerTexto() {
  Escribir({{titulo, T::titulo_multijugador},
            {info_multijugador, T::informacion_multijugador},
            {guitext_boton_crear_carrera, T::boton_crear_carrera},
            {guitext_boton_unirse_carrera, T::boton_unirse_carrera},
            {guitext_boton_crear, T::boton_crear},
            {guitext_boton_unirse, T::boton_unirse},
            {guitext_titulo_introduce_codigo, T::titulo_introducir_codigo},
            {guitex_boton_iniciar_carrera, T::boton_comenzar_carrera}});
}

void TextoEscenaGuardadoNube::EstablecerTexto() {
  Escribir({{titulo_guardado_progreso, T::titulo_guardado_progreso},
            {informacion_guardar_datos, T::informacion_guardado_progreso},
            {informacion_restaurar_datos, T::informacion_restaurar_progreso},
            {boton_sincronizar, T::boton_sincronizar},
            {boton_aceptar, T::boton_aceptar},
            {boton_cancelar, T::boton_cancelar},
            {texto_tutorial_youtube, T::boton_tutorial_youtube}});
}

void TextoEscenaListadoRecordsOnline::EstablecerTexto() {
  // The joined texts are temporaries, alive until Escribir returns, so they may be passed as views
  // but not kept.
  Escribir({{guitext_titulo_panel_principal, T::titulo_record_clasificacion},
            {guitext_titulo_nombre, utf8::ToUpper(T::nombre)},
            {guitext_titulo_id_usuario, utf8::ToUpper(T::titulo_id_usuario)},
            {guitext_titulo_tiempo, utf8::ToUpper(T::tiempo)},
            {guitext_titulo_fecha, utf8::ToUpper(T::titulo_fecha)},
            {guitext_boton_penalizaciones_activadas, T::titulo_info_penalizaciones + " " + T::titulo_activado},
            {guitext_boton_penalizaciones_desactivadas, T::titulo_info_penalizaciones + " " + T::titulo_desactivado},
            {guitext_sin_records, T::mensaje_sin_records},
            {texto_tutorial_youtube, T::boton_tutorial_youtube}});
  // Label and name share the index, so the labels have to be bound in the order of
  // array_nombres_texto_circuitos. Only its first kRondasCampeonato names are used.
  for (int circuito = 0; circuito < kRondasCampeonato; ++circuito) {
    array_textos_circuitos[circuito]->SetText(VariablesGlobales::array_nombres_texto_circuitos[circuito]);
  }
}

}  // namespace pelvanto
