/*
 * Takes the player from the kind of circuit to one circuit, and passes both choices on through
 * VariablesGlobales. The first screen stores the kind, which the second reads on start to show one
 * of its two menus. A locked circuit opens a notice and changes no global.
 */
#include "menus/navigation/logica_escena_seleccion_circuitos.hpp"

#include "menus/shell/escenas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {
namespace {

constexpr int kBathurst = 20;
constexpr int kRangoNecesario = 2;

}  // namespace

void LogicaEscenaSeleccionTipoCircuito::BotonSeleccionTipoCircuito(int indice) {
  VariablesGlobales::tipo_circuito = indice == 0 ? TipoCircuito::circuito_carreras : TipoCircuito::circuito_urbano;
  IrA(escenas::kCircuitos);
}

bool LogicaEscenaSeleccionCircuitos::CircuitoBloqueado(int indice_circuito) {
  // Indices 20, 21 and 23 need rank 2 or more. Index 22 is open at every rank.
  return (indice_circuito == kBathurst || EsOvalo(indice_circuito)) &&
         VariablesGlobalesEstadisticas::GetRangoActualPiloto() < kRangoNecesario;
}

void LogicaEscenaSeleccionCircuitos::OnStart() {
  const bool de_carreras = VariablesGlobales::tipo_circuito == TipoCircuito::circuito_carreras;
  menu_circuitos->SetActive(de_carreras);
  menu_urbanos->SetActive(!de_carreras);
}

void LogicaEscenaSeleccionCircuitos::BotonCircuitoSeleccionado(int indice_circuito) {
  if (CircuitoBloqueado(indice_circuito)) return MostrarAviso(true);
  // Practice and quick race keep separate indices, so both are set before the change of scene,
  // whichever mode follows.
  VariablesGlobales::es_circuito_nascar = EsOvalo(indice_circuito);
  VariablesGlobales::indice_circuito_entrenamiento = indice_circuito;
  VariablesGlobales::indice_circuito_carrera_rapida = indice_circuito;
  IrA(escenas::kMenuCarrera);
}

void LogicaEscenaSeleccionCircuitos::MostrarAviso(bool visible) {
  Pulsar();
  gui_principal->SetActive(!visible);
  panel_aviso_rango_necesario->SetActive(visible);
}

}  // namespace pelvanto
