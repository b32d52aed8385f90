#pragma once

#include "platform/net/network_object.hpp"

namespace pelvanto {

/// Switches off, on the opponent's car, what only its own driver sees or hears.
class GestionElementosCoche : public NetworkComponent {
 public:
  /// Those that the car lacks are left empty.
  Handle<Object> objetivos_camaras, efectos, volante, sonidos_player;

 private:
  void OnNetworkSpawn() override;
};

}  // namespace pelvanto
