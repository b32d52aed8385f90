#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Makes the game ready, in its first scene: the language, the frame rate, the text caches, the achievements, the
/// roster, the teams, the cars and the selected car's set-ups. All of it outlives the scene.
class VariablesGlobalesInicializador : public Component {
 public:
  /// Builds everything afresh from the preferences store.
  static void Inicializar();
  /// For development: models 0 to 10 become bought and fully upgraded.
  static void DesbloquearCochesMejoras();

 private:
  void OnCreate() override { Inicializar(); }
};

}  // namespace pelvanto
