#pragma once

#include "platform/core/time.hpp"

namespace pelvanto {

/// A timer for periodic work, asked once a frame.
class Corrutina {
 public:
  /// Game seconds since it last fired.
  float tiempo_actual = 0;

  /// True on the frame that takes it beyond `tiempo_espera`; it then counts from 0 again.
  bool Esperar(float tiempo_espera) {
    tiempo_actual += Time::delta();
    if (tiempo_actual <= tiempo_espera) return false;
    tiempo_actual = 0;
    return true;
  }
};

}  // namespace pelvanto
