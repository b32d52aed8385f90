#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class GestionadorParrilla;

/// Shows the tag of the nearest computer car ahead of the player, when it is close enough to read.
class GestionadorIndicadorVehiculosIA : public Component {
 public:
  static constexpr int kNinguno = 100;

  Handle<GestionadorParrilla> script_gestionador_parrilla;

 private:
  void OnLateFrame() override;
  /// Returns its distance.
  float BuscarMasCercano();

  int indice_array_monoplaza_mas_cercano_ = kNinguno;
  float retardo_ejecucion_codigo_ = 0;
};

}  // namespace pelvanto
