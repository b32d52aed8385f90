/*
 * Keeps the tyre choice in VariablesGlobalesCoches::neumaticos_seleccionados and recolours the
 * buttons from it after each change. Opening the panel settles that choice first, and a button
 * press then replaces it.
 */
#include "race/strategy/menu_estrategia.hpp"

#include "localisation/texto_juego.hpp"
#include "race/grid/neumaticos_inicio.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void MenuEstrategia::BotonSeleccionNeumaticos(int indice_neumatico) {
  VariablesGlobalesCoches::neumaticos_seleccionados = TipoNeumatico(indice_neumatico);
  if (!escena_carrera) EstablecerHUDNeumaticoSeleccionado(indice_neumatico);
  ActualizarColoresBotonesSeleccionados();
  Pulsar();
}

void MenuEstrategia::ActualizarNeumaticosInicio() {
  TipoNeumatico& eleccion = VariablesGlobalesCoches::neumaticos_seleccionados;
  if (escena_carrera) {
    // The pit-stop panel discards the earlier choice each time it opens: full wets while rain
    // falls, mediums otherwise, even in a dry spell of a rainy race.
    const bool llueve = VariablesGlobales::clima == Clima::lluvioso && VariablesGlobales::lloviendo;
    eleccion = llueve ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios;
  } else {
    eleccion = NeumaticoParaModelo(eleccion, VariablesGlobalesCoches::GetCocheSeleccionado());
    EstablecerHUDNeumaticoSeleccionado(int(eleccion));
  }
  ActualizarColoresBotonesSeleccionados();
}

void MenuEstrategia::EstablecerHUDNeumaticoSeleccionado(int indice_neumatico) {
  icono_neumatico_seleccionado->texture = array_texturas_neumaticos.at(indice_neumatico);
  nombre_neumatico_seleccionado->SetText(TextoJuego::GetNombreNeumaticoSeleccionado(TipoNeumatico(indice_neumatico)));
}

void MenuEstrategia::ActualizarColoresBotonesSeleccionados() {
  // A button's position is its TipoNeumatico value, so reordering the buttons would highlight the
  // wrong tyre.
  for (int neumatico = 0; neumatico < int(array_botones_neumaticos.size()); ++neumatico) {
    const bool elegido = TipoNeumatico(neumatico) == VariablesGlobalesCoches::neumaticos_seleccionados;
    array_botones_neumaticos[neumatico]->color = elegido ? color_seleccion : color_normal;
  }
}

}  // namespace pelvanto
