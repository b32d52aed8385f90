/*
 * Shows a team's three names and edits them in place, one at a time. BotonAbrirInputFieldNombre
 * keeps the open name's index in indice_inputfield_, and FinalizarEdicionNombres uses it to decide
 * whether the text goes to the team or to a driver. The names live in VariablesGlobales and the
 * labels hold an escaped copy, so code here that changes a name calls EstablecerTextosEquipoActual
 * afterwards.
 */
#include "menus/teams/logica_edicion_textos_equipos.hpp"

#include <fmt/core.h>

#include "menus/teams/logica_escena_equipos.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

// Turns a place in the team, 0 or 1, into the driver's index in the global array. An index outside
// the array throws.
Piloto& PilotoDe(int equipo, int lugar) {
  return VariablesGlobales::array_pilotos.at(VariablesGlobales::GetIndiceRealPiloto(lugar, equipo));
}

const std::string& Nombre(int equipo, int indice) {
  return indice == LogicaEdicionTextosEquipos::kEquipo ? VariablesGlobales::array_equipos.at(equipo).nombre_equipo
                                                       : PilotoDe(equipo, indice).nombre_piloto;
}

}  // namespace

void LogicaEdicionTextosEquipos::EstablecerTextosEquipoActual(int indice_equipo) {
  texto_indice_equipo_actual->SetText(std::to_string(indice_equipo + 1));
  for (int indice = 0; indice <= kEquipo; ++indice)
    array_textos_nombres[indice]->SetText(EscapeMarkup(Nombre(indice_equipo, indice)));
}

void LogicaEdicionTextosEquipos::BotonAbrirInputFieldNombre(int indice_pareja) {
  // Set first, because MostrarInputField picks the field and the label by this index.
  indice_inputfield_ = indice_pareja;
  MostrarInputField(true);
  InputField& campo = *array_input_fields[indice_inputfield_];
  campo.SetText(Nombre(script_logica_escena_equipos->GetIndiceEquipo(), indice_inputfield_));
  campo.Focus();
}

void LogicaEdicionTextosEquipos::FinalizarEdicionNombres() {
  const int equipo = script_logica_escena_equipos->GetIndiceEquipo();
  const std::string& nombre = array_input_fields[indice_inputfield_]->text();
  if (indice_inputfield_ == kEquipo) {
    VariablesGlobales::array_equipos.at(equipo).SetNombreEquipo(nombre);
  } else {
    PilotoDe(equipo, indice_inputfield_).SetNombrePiloto(nombre);
  }
  EstablecerTextosEquipoActual(equipo);
  MostrarInputField(false);
}

void LogicaEdicionTextosEquipos::MostrarInputField(bool visible) {
  array_input_fields.at(indice_inputfield_)->object().SetActive(visible);
  array_textos_nombres[indice_inputfield_]->object().SetActive(!visible);
  // With these buttons off, no second name can be opened through them, so indice_inputfield_ stays
  // on the one being edited.
  ActivarInteractividadTodosBotones(!visible);
}

void LogicaEdicionTextosEquipos::ResetearNombresEquipo(int indice_equipo) {
  for (const int lugar : {0, 1}) {
    Piloto& piloto = PilotoDe(indice_equipo, lugar);
    // The default goes by the driver's own index, not by the place in the team.
    piloto.SetNombrePiloto(VariablesGlobales::array_nombres_pilotos_predeterminados[piloto.indice_piloto]);
  }
  VariablesGlobales::array_equipos.at(indice_equipo)
      .SetNombreEquipo(fmt::format("{} {}", VariablesGlobales::nombre_equipo_predeterminado, indice_equipo + 1));
  EstablecerTextosEquipoActual(indice_equipo);
}

void LogicaEdicionTextosEquipos::ActivarInteractividadTodosBotones(bool activar) {
  for (Button* boton : array_botones_inputfield) boton->interactable = activar;
}

}  // namespace pelvanto
