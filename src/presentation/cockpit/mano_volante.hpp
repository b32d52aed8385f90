#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Aims a hand at its place on the steering wheel. Add it after the Volante3DPlayer, so that it never lags behind.
class ManoVolante : public Component {
 public:
  Handle<Object> volante;
  Handle<Object> punto_objetivo;   ///< On the wheel.
  Handle<Object> punto_giro_mano;  ///< Looks at that. The hand follows the wheel round when this faces the driver.
  bool mantener_altura = true;
  bool girar_con_volante = true;

 private:
  void OnStart() override { coche_ = object().root(); }
  void OnLateFrame() override;

  Handle<Object> coche_;
};

}  // namespace pelvanto
