/*
 * Shows the state of a tournament, read from VariablesGlobalesTorneos: circuit and result of each
 * race, the marker of the current one, and the colours of the races reached. GestionTorneo fills
 * its labels and icons once in OnCreate, and its buttons then switch panels or scene;
 * PanelesTorneo sets its colours in OnStart.
 */
#include "menus/career/gestion_torneo.hpp"

#include <fmt/core.h>

#include "state/variables_globales.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {

void GestionTorneo::OnCreate() {
  EstablecerDatosPaneles();
  ActivarIconoCarreraActual();
}

void GestionTorneo::EstablecerDatosPaneles() {
  for (int carrera = 0; carrera < kCarrerasTorneo; ++carrera) {
    const auto [circuito, posicion] = VariablesGlobalesTorneos::GetDatosCarreraTorneo(carrera);
    const std::string& nombre = VariablesGlobales::array_nombres_texto_circuitos.at(circuito);
    array_nombres_circuitos[carrera]->SetText(nombre);
    array_nombres_circuitos_listado_clasificacion[carrera]->SetText(nombre);
    // posicion is 0-based, so 0 is shown as 1º; a race not yet run shows two dashes.
    array_textos_posicion_carrera[carrera]->SetText(
        posicion == VariablesGlobalesTorneos::kSinCorrer ? "--" : fmt::format("{}º", posicion + 1));
  }
}

void GestionTorneo::ActivarIconoCarreraActual() {
  for (int carrera = 0; carrera < kCarrerasTorneo; ++carrera) {
    array_iconos_carrera_actual[carrera]->SetActive(carrera == VariablesGlobalesTorneos::GetCarreraActualTorneo());
  }
}

void GestionTorneo::MostrarClasificacion(bool visible) {
  Pulsar();
  panel_principal->SetActive(!visible);
  barra_superior->SetActive(!visible);
  panel_listado_clsificacion_torneo->SetActive(visible);
}

void PanelesTorneo::OnStart() {
  for (int i = 0; i < kCarrerasTorneo; ++i) {
    // The current race counts as reached: with race 2 current, 0 to 2 are lit and 3 and 4 dimmed.
    const bool alcanzada = i <= VariablesGlobalesTorneos::GetCarreraActualTorneo();
    array_fondos_paneles[i]->color = alcanzada ? color_fondos_paneles_activado : color_fondos_paneles_desactivado;
    array_fondos_titulos[i]->color = alcanzada ? color_fondos_titulos_activado : color_fondos_titulos_desactivado;
    array_fondos_nombres[i]->color = alcanzada ? color_fondos_nombres_activado : color_fondos_nombres_desactivado;
    array_fondos_posiciones[i]->color =
        alcanzada ? color_fondos_posiciones_activado : color_fondos_posiciones_desactivado;
  }
}

}  // namespace pelvanto
