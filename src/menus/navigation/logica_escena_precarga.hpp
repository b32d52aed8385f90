#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class LiberadorRecursos;

/// Frees what the race does not need, then loads its circuit.
class LogicaEscenaPrecarga : public Component {
 public:
  Handle<LiberadorRecursos> script_liberar_recursos;

 private:
  void OnStart() override;
  void CargarCircuito();
};

}  // namespace pelvanto
