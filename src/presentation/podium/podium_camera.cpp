/*
 * Brings the camera in for a set time, then swings it to and fro round the podium's vertical axis.
 * elapsedTime_ picks the phase, and the frame that ends the approach runs both.
 */
#include "presentation/podium/podium_camera.hpp"

#include "platform/core/time.hpp"

namespace pelvanto {

Vec3 PodiumCamera::PuntoADistancia(float distancia) const {
  return podiumCenter->position() - Normalized(podiumCenter->position() - object().position()) * distancia;
}

void PodiumCamera::OnStart() {
  object().SetPosition(PuntoADistancia(startDistance)).LookAt(winnerPosition->position());
}

void PodiumCamera::OnFrame() {
  if (elapsedTime_ < duration) Acercarse();
  if (elapsedTime_ >= duration) Oscilar();
  object().LookAt(winnerPosition->position());
}

void PodiumCamera::Acercarse() {
  elapsedTime_ += Time::delta();
  const Vec3 destino = PuntoADistancia(Lerp(startDistance, endDistance, SmoothStep(0, duration, elapsedTime_)));
  // Eased twice: the target glides inwards and the camera trails it, so the sway may begin a
  // little outside endDistance.
  object().SetPosition(Lerp(object().position(), destino, Time::delta() * moveSpeed));
}

void PodiumCamera::Oscilar() {
  const float paso = oscillationSpeed * Time::delta() * oscillationDirection_;
  currentAngle_ += paso;
  if (std::abs(currentAngle_) >= maxOscillationAngle) {
    // Without the clamp, a short step back after a long one could still lie past the limit and
    // turn the sway round again.
    oscillationDirection_ = -oscillationDirection_;
    currentAngle_ = std::clamp(currentAngle_, -maxOscillationAngle, maxOscillationAngle);
  }
  const Vec3 centro = podiumCenter->position();
  object().SetPosition(centro + AngleAxis(paso, kUp) * (object().position() - centro));
}

}  // namespace pelvanto
