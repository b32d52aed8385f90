/*
 * Fills the labels of the screens between the menu and the race: circuit choice, tournament, race
 * menu, tyre choice and loading. Fixed labels go through Escribir as pairs. Arrays of labels are
 * filled in loops, where a label's position decides which circuit, race or compound it names.
 */
#include "localisation/binders/textos_antes_de_carrera.hpp"

#include <fmt/core.h>

#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

using T = TextoJuego;

void TextoEscenaMenuSeleccionTipoCircuitos::EstablecerTexto() {
  Escribir({
      {guitext_titulo_seleccion_circuito, T::seleccion_tipo_circuito},
      {guitext_boton_circuitos_del_campeonato, T::circuitos_del_campeonato},
      {guitext_boton_otros_circuitos, T::circuitos_libres},
  });
}

void TextoEscenaMenuSeleccionCircuitos::EstablecerTexto() {
  for (int circuito = 0; circuito < kNumeroCircuitos; ++circuito) {
    // Label and name share the circuit's index, so both arrays must keep the same order.
    array_textos_circuitos[circuito]->SetText(VariablesGlobales::array_nombres_texto_circuitos[circuito]);
  }
  Escribir({
      {guitext_titulo_circuitos_del_campeonato, T::circuitos_del_campeonato},
      {guitext_titulo_circuitos_libres, T::circuitos_libres},
      {guitext_panel_aviso_rango_necesario, T::informacion_rango_necesario},
  });
}

void TextoEscenaTorneos::EstablecerTexto() {
  for (int carrera = 0; carrera < kCarrerasTorneo; ++carrera) {
    // Races are numbered from 1 on screen: element 0 shows "<race> 1".
    array_titulos_carreras[carrera]->SetText(fmt::format("{} {}", T::carrera, carrera + 1));
  }
  // boton_clasificacion_torneo serves both the button and the heading of the panel with the
  // standings.
  Escribir({
      {guitext_titulo_panel_principal, T::titulo_torneo},
      {guitex_boton_clasificacion_torneo, T::boton_clasificacion_torneo},
      {guitex_boton_continuar, T::boton_continuar},
      {guitext_titulo_panel_clasificacion_torneo, T::boton_clasificacion_torneo},
      {guitext_titulo_piloto, T::piloto},
  });
}

void TextoMenuCarrera::EstablecerTexto() {
  // The continue button here says that the race starts, unlike the tournament's, which uses
  // boton_continuar.
  Escribir({
      {guitext_boton_seleccion_neumaticos, T::boton_seleccion_neumaticos},
      {guitext_info_condiciones_climaticas_actuales, T::info_condiciones_climaticas_actuales},
      {guitext_boton_opciones, T::titulo_opciones},
      {guitext_boton_continuar, T::boton_comenzar_carrera},
  });
}

void TextoMenuEstrategia::EstablecerTexto() {
  guitext_titulo_panel->SetText(T::boton_seleccion_neumaticos);
  for (std::size_t neumatico = 0; neumatico < array_guitext_nombre_neumaticos.size(); ++neumatico) {
    // The position is cast straight to TipoNeumatico, so the labels must follow the order of that
    // enum. Reordering either one would put names on the wrong tyres.
    array_guitext_nombre_neumaticos[neumatico]->SetText(T::GetNombreNeumaticoSeleccionado(TipoNeumatico(neumatico)));
  }
  // Wear and grip have the same caption on all the tyres, so one text fills each array.
  EscribirEnTodos(array_guitext_desgaste, T::titulo_degradacion);
  EscribirEnTodos(array_guitext_agarre, T::titulo_superficie_agarre);
}

void TextoEscenaPrecarga::EstablecerTexto() { guitext_cargando->SetText(T::cargando); }

}  // namespace pelvanto
