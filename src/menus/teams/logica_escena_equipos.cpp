/*
 * Runs the team page and the panels opened from it, all working on the team in
 * indice_equipo_actual_. The arrows move that index, and MostrarEquipo redraws the page from it
 * and then emits al_mostrar_equipo. Panels open and close by switching objects on and off, and
 * BotonCerrarMenus undoes the switches of them all.
 */
#include "menus/teams/logica_escena_equipos.hpp"

#include "localisation/texto_juego.hpp"
#include "menus/teams/editores_imagenes.hpp"
#include "menus/teams/logica_edicion_rendimiento_equipo.hpp"
#include "menus/teams/logica_edicion_textos_equipos.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LogicaEscenaEquipos::MostrarEquipo() {
  script_logica_edicion_textos_equipo->EstablecerTextosEquipoActual(indice_equipo_actual_);
  script_logica_edicion_iconos_equipo->EstablecerIconosEquipoActual(indice_equipo_actual_);
  // The saved value counts from 0 and is shown from 1, so a stored 0 reads as 1.
  const int rendimiento = VariablesGlobales::array_equipos.at(indice_equipo_actual_).GetRendimientoEquipoGuardado();
  texto_indicador_rendimiento->SetText(std::to_string(rendimiento + 1));

  const bool del_jugador = indice_equipo_actual_ == 0;
  guitext_titulo_tu_equipo->SetText(del_jugador ? TextoJuego::tu_equipo : TextoJuego::equipo_ia);
  guitext_titulo_tu_equipo->color = del_jugador ? color_tu_equipo : color_equipo_ia;
  al_mostrar_equipo.Emit(indice_equipo_actual_);
}

void LogicaEscenaEquipos::Avanzar(int equipos) {
  Pulsar();
  // Adding kNumeroEquipos keeps the dividend from going negative: from team 0, a step of -1 gives
  // kNumeroEquipos - 1.
  indice_equipo_actual_ = (indice_equipo_actual_ + equipos + kNumeroEquipos) % kNumeroEquipos;
  MostrarEquipo();
}

void LogicaEscenaEquipos::BotonResetearEquipo() {
  Pulsar();
  script_logica_edicion_textos_equipo->ResetearNombresEquipo(indice_equipo_actual_);
  script_logica_edicion_iconos_equipo->ResetearIconosEquipo(indice_equipo_actual_);
}

void LogicaEscenaEquipos::BotonAbrirMenuRendimiento() {
  Pulsar();
  menu_equipos->SetActive(false);
  // Loaded at each opening, while the panel is still hidden, so changes left unsaved last time do
  // not reappear.
  script_rendimiento_equipo->CargarDatos();
  menu_rendimiento_equipos->SetActive(true);
}

void LogicaEscenaEquipos::BotonAbrirAvisoRendimiento() {
  Pulsar();
  panel_aviso_modificacion_rendimiento->SetActive(true);
}

void LogicaEscenaEquipos::BotonAbrirMenuEdicionRopa(int indice_pareja) {
  Pulsar();
  MostrarVestuario(true);
  script_edicion_ropa_piloto->EstablecerPilotoSeleccionado(indice_pareja, indice_equipo_actual_);
}

void LogicaEscenaEquipos::BotonCerrarMenus() {
  Pulsar();
  // This also brings back menu_equipos, which BotonAbrirMenuRendimiento hides.
  MostrarVestuario(false);
  menu_rendimiento_equipos->SetActive(false);
  panel_aviso_modificacion_rendimiento->SetActive(false);
  // The performance order may have changed while its panel was open.
  MostrarEquipo();
}

void LogicaEscenaEquipos::MostrarVestuario(bool visible) {
  for (Object* parte : {barra_superior, menu_equipos, escenario_principal}) parte->SetActive(!visible);
  for (Object* parte : {menu_edicion_ropa_piloto, escenario_ropa_piloto}) parte->SetActive(visible);
}

}  // namespace pelvanto
