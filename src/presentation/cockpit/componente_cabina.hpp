#pragma once

#include "driving/componente_coche_local.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"

namespace pelvanto {

/// A component anywhere on the player's car that shows what that car is doing.
class ComponenteCabina : public ComponenteCocheLocal {
 protected:
  void Iniciar() override { referencias_ = object().GetInParents<ReferenciasPlayer>(); }
  const ControlCochePlayer& coche() const { return *referencias_->script_control_coche_player; }

  Handle<ReferenciasPlayer> referencias_;
};

}  // namespace pelvanto
