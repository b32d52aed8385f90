#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Flies in towards the podium, then sways round it, always facing the winner.
class PodiumCamera : public Component {
 public:
  Handle<Object> podiumCenter;
  Handle<Object> winnerPosition;
  float startDistance = 20;        ///< m
  float endDistance = 5;           ///< m
  float moveSpeed = 2;             ///< 1/s
  float duration = 10;             ///< s
  float oscillationSpeed = 20;     ///< Degrees a second.
  float maxOscillationAngle = 30;  ///< Degrees.

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec3 PuntoADistancia(float distancia) const;
  void Acercarse();
  void Oscilar();

  float elapsedTime_ = 0;
  float currentAngle_ = 0;
  float oscillationDirection_ = 1;
};

}  // namespace pelvanto
