#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"

namespace pelvanto {

class LogicaEscenaEquipos;

/// Renames the current team and its drivers, one name at a time. No name is refused.
class LogicaEdicionTextosEquipos : public Component {
 public:
  /// The names go by index: 0 and 1 the drivers, then the team.
  static constexpr int kEquipo = 2;

  std::array<Handle<Button>, 3> array_botones_inputfield;
  /// A name's field takes its label's place while it is edited.
  std::array<Handle<Label>, 3> array_textos_nombres;
  std::array<Handle<InputField>, 3> array_input_fields;
  Handle<Label> texto_indice_equipo_actual;
  Handle<LogicaEscenaEquipos> script_logica_escena_equipos;

  void EstablecerTextosEquipoActual(int indice_equipo);
  void BotonAbrirInputFieldNombre(int indice_pareja);
  void FinalizarEdicionNombres();
  void ResetearNombresEquipo(int indice_equipo);
  void ActivarInteractividadTodosBotones(bool activar);

 private:
  void MostrarInputField(bool visible);

  int indice_inputfield_ = 0;
};

}  // namespace pelvanto
