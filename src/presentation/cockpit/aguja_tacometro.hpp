/*
 * Sets the needle from the car's speed each frame, measured from the angle it had at the start, so
 * its pose in the scene marks zero.
 */
#pragma once

#include "driving/player/control_coche_player.hpp"

namespace pelvanto {

/// The needle of a speed dial.
class AgujaTacometro : public Component {
 public:
  Handle<Object> transform_aguja;
  Handle<ControlCochePlayer> script_control_coche_player;

 private:
  static constexpr float kGradosPorKmH = 0.621f;

  void OnStart() override { anguloInicialZ_ = ToEuler(transform_aguja->local_rotation()).z; }

  void OnFrame() override {
    Vec3 angulos = ToEuler(transform_aguja->local_rotation());
    // At 100 km/h the needle stands 62.1 degrees below its starting angle. Working from that
    // angle, not the last one, keeps errors from adding up.
    angulos.z = anguloInicialZ_ - kGradosPorKmH * script_control_coche_player->velocidad_rigidbody_km_h;
    transform_aguja->SetLocalRotation(FromEuler(angulos));
  }

  float anguloInicialZ_ = 0;
};

}  // namespace pelvanto
