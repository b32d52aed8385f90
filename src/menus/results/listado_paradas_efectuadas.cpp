/*
 * Orders the pit-stop rows by finish and draws each driver's stints as overlapping bars. The list
 * moves and numbers the rows, while each line fills itself from its driver's stops, so neither
 * depends on the other's start.
 */
#include "menus/results/listado_paradas_efectuadas.hpp"

#include <numeric>

#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void ListadoParadasEfectuadas::OnStart() {
  const auto posicion = [](int piloto) { return VariablesGlobales::array_pilotos.at(piloto).posicion_carrera; };
  std::vector<int> llegada(array_filas.size());
  std::iota(llegada.begin(), llegada.end(), 0);
  // Sorts driver indices by finishing position; equal positions keep driver order.
  std::ranges::stable_sort(llegada, {}, posicion);
  for (int puesto = 0; puesto < int(llegada.size()); ++puesto) {
    const int piloto = llegada[puesto];
    // Rows are placed from the top down, so a later move does not disturb those already set.
    array_filas[piloto]->object().SetSiblingIndex(puesto);
    array_posiciones.at(piloto)->SetText(std::to_string(posicion(piloto) + 1));
  }
}

void LineaParadasEfectuadasPiloto::OnStart() {
  const Piloto& piloto = VariablesGlobales::array_pilotos.at(indice_piloto);
  nombre_piloto->SetText(EscapeMarkup(piloto.nombre_piloto));

  const std::size_t paradas = std::min(piloto.lista_paradas.size(), array_indicadores_paradas.size());
  // One lap more than the race, so a stop on the last lap still leaves room for a bar: lap 10 of
  // 10 falls at 10/11, about 0.91.
  const auto vueltas = float(VariablesGlobalesOpciones::GetNumeroVueltasCarrera() + 1);
  const auto barra = [this](std::size_t tramo, TipoNeumatico neumatico, float hasta) {
    Image& imagen = *array_barras_duracion_neumatico.at(tramo);
    imagen.color = array_colores_neumaticos.at(std::size_t(neumatico));
    // The fill runs from the start of the line, not from the previous stop, and the earlier bars
    // cover the rest.
    imagen.fill_amount = hasta;
  };

  for (const Handle<Rect>& indicador : array_indicadores_paradas) indicador->object().SetActive(false);
  for (const Handle<Image>& imagen : array_barras_duracion_neumatico) imagen->fill_amount = 0;
  TipoNeumatico neumatico = piloto.neumaticos_inicio;
  for (std::size_t i = 0; i < paradas; ++i) {
    const ParadaCambioNeumatico& parada = piloto.lista_paradas[i];
    const float lugar = float(parada.vuelta_cambio_neumatico) / vueltas;
    Rect& indicador = *array_indicadores_paradas[i];
    indicador.anchor_min.x = indicador.anchor_max.x = lugar;
    indicador.object().SetActive(true);
    array_texto_vueltas_parada.at(i)->SetText(std::to_string(parada.vuelta_cambio_neumatico));
    // Bar i takes the tyre used up to this stop, and the exchange keeps the new one for the next
    // bar.
    barra(i, std::exchange(neumatico, parada.neumatico_puesto_parada), lugar);
  }
  // The last stint reaches the end. Without stops, this is bar 0 over the whole line.
  barra(paradas, neumatico, 1);
}

}  // namespace pelvanto
