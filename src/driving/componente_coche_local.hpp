#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// A component of the player's car that stays passive unless this machine drives that car. Outside a duel it starts on
/// creation; in a duel, when the car spawns as this machine's own.
class ComponenteCocheLocal : public Component {
 public:
  bool es_jugador_local = false;

 protected:
  /// Runs once, right after `es_jugador_local` is set.
  virtual void Iniciar() {}

  void OnCreate() override;

 private:
  void Arrancar();
};

}  // namespace pelvanto
