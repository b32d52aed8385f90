#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class LogicaEscenaEquipos;

/// Orders the teams by performance. Choosing a value that another team holds swaps the two.
class LogicaEdicionRendimientoEquipo : public Component {
 public:
  /// By team; a dropdown's value is the performance.
  std::array<Handle<Dropdown>, kNumeroEquipos> array_drops_rendimiento_equipo;
  std::array<Handle<Image>, kNumeroEquipos> array_iconos_equipos;
  std::array<Handle<Label>, kNumeroEquipos> array_nombres_equipos;
  Handle<LogicaEscenaEquipos> script_logica_escena_equipos;

  void CargarDatos();
  /// Drops the changes not yet saved.
  void ActualizarDatosEquipo() { CargarDatos(); }
  void ActualizarValorRendimientoEquipo(int indice_drop);
  /// The only way out that stores the order.
  void BotonCerrarPanelRendimientoEquipos();

 private:
  std::array<int, kNumeroEquipos> array_valores_actuales_{};
};

}  // namespace pelvanto
