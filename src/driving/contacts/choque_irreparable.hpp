#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

/// Shows smoke a moment after a fatal crash, which is what enables it.
class ChoqueIrreparable : public ComponenteCocheLocal {
 public:
  bool efecto_humo = false;
  float tiempo_aparicion_humo = 0.5f;  ///< s
  Handle<Object> particulas_humo;

 private:
  void OnEnable() override {
    if (es_jugador_local && efecto_humo) Start(MostrarHumo());
  }

  Routine MostrarHumo() {
    co_await Seconds(tiempo_aparicion_humo);
    particulas_humo->SetActive(true);
  }
};

}  // namespace pelvanto
