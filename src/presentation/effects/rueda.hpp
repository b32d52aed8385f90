#pragma once

#include <vector>

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class InterfazInformacionCoche;
class WheelCollider;

/// What is seen of a wheel. It spins on every car near the player; on the player's own it also steers and rides the
/// suspension.
class Rueda : public ComponenteCocheLocal {
 public:
  Handle<WheelCollider> wheel_collider_rueda;
  std::vector<Handle<Object>> ruedas_rotacion_x;  ///< They spin about their x axes.
  float smooth = 10;                              ///< Of the steering, a second.
  // The shares of the collider's movements that are shown.
  float factorVisualSuspension = 0.5f;
  float factorVisualGiro = 0.5f;

 private:
  void OnStart() override;
  void OnFrame() override;
  /// Metres forwards since the last frame.
  float Avance();
  void Rodar(float metros);
  void SeguirCollider();

  Handle<InterfazInformacionCoche> info_coche_;
  Handle<Object> coche_;
  Vec3 ultimaPosicion_{};
  Vec3 posicionInicialLocal_{};
  float angulo_ = 0;  // Degrees rolled.
};

}  // namespace pelvanto
