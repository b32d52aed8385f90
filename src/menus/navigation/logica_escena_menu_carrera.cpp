/*
 * Prepares the menu before a session and settles which session it will be. On start it may rewrite
 * the global game mode, then shows the matching title, laps and circuit. The strategy panel and
 * the main panel with its top bar take turns on screen.
 */
#include "menus/navigation/logica_escena_menu_carrera.hpp"

#include <fmt/core.h>

#include "localisation/texto_juego.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "platform/ui/label.hpp"
#include "race/strategy/menu_estrategia.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void LogicaEscenaMenuCarrera::OnCreate() {
  // The stock car gets no strategy button.
  boton_menu_estrategia->SetActive(VariablesGlobalesCoches::GetCocheSeleccionado() != kModeloNascar);
}

void LogicaEscenaMenuCarrera::OnStart() {
  CerrarPaneles(true, false, true);
  script_menu_estrategia->ActualizarNeumaticosInicio();

  // A reference, so the assignments below change the global mode and not a local copy.
  TipoModoJuego& modo = VariablesGlobales::modo_juego;
  int vueltas = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  // Modes outside the championship keep both their mode and the lap count from the options.
  if (modo != TipoModoJuego::CampeonatoDelMundo && modo != TipoModoJuego::Clasificacion) {
    SetTextoTipoCarrera(TextoJuego::GetTituloTipoCarrera(modo));
  } else if (!VariablesGlobales::clasificacion_efectuada &&
             VariablesGlobalesOpciones::GetTipoPosicionamientoCarrera() == 1) {
    // Reached when qualifying has not been run and the grid option is 1; the laps then come from
    // the qualifying setting.
    modo = TipoModoJuego::Clasificacion;
    vueltas = VariablesGlobales::numero_vueltas_clasificacion;
    SetTextoTipoCarrera(TextoJuego::carrera_de_clasificacion);
  } else {
    // Also the way back: a mode still at Clasificacion once qualifying is done becomes the
    // championship race again.
    modo = TipoModoJuego::CampeonatoDelMundo;
    SetTextoTipoCarrera(TextoJuego::carrera);
  }
  guitext_vueltas->SetText(fmt::format("{} {}", vueltas, TextoJuego::vueltas));
  guitext_nombre_circuito_actual->SetText(
      VariablesGlobales::array_nombres_texto_circuitos.at(VariablesGlobales::ObtenerIndiceCircuito()));
}

void LogicaEscenaMenuCarrera::SetTextoTipoCarrera(std::string_view texto) { guitext_tipo_carrera->SetText(texto); }

void LogicaEscenaMenuCarrera::BotonContinuar() {
  IrA(escenas::kPrecarga);
  // The music is dropped only on the way to the session; a visit to the options leaves it alone.
  MusicaFondo::instance->EliminarAudio();
}

void LogicaEscenaMenuCarrera::BotonOpciones() { IrA(escenas::kOpciones); }

void LogicaEscenaMenuCarrera::BotonAbrirPanelEstrategia() {
  Pulsar();
  CerrarPaneles(false, true, false);
}

void LogicaEscenaMenuCarrera::BotonCerrarPanel() {
  Pulsar();
  CerrarPaneles(true, false, true);
}

void LogicaEscenaMenuCarrera::CerrarPaneles(bool principal, bool estrategia, bool barra) {
  panel_principal->SetActive(principal);
  panel_estrategia->SetActive(estrategia);
  barra_superior->SetActive(barra);
}

}  // namespace pelvanto
