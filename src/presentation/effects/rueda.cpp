/*
 * Rolls the wheel's meshes by the distance the car covers while it is within 20 m of the player,
 * and on the player's own car also moves the wheel with its collider. OnStart keeps the resting
 * height and the first position that later frames measure from.
 */
#include "presentation/effects/rueda.hpp"

#include "driving/interfaz_informacion_coche.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace pelvanto {

// Not in Iniciar, since the wheels of a duel's opponent turn too.
void Rueda::OnStart() {
  coche_ = object().root();
  info_coche_ = coche_->Get<InterfazInformacionCoche>();
  posicionInicialLocal_ = object().local_position();
  ultimaPosicion_ = coche_->position();
}

void Rueda::OnFrame() {
  constexpr float kDistanciaGiro = 20;  // m
  if (info_coche_->GetDistanciaAlPlayer() < kDistanciaGiro) Rodar(Avance());
  if (es_jugador_local && info_coche_->GetTipoCoche() == TipoCoche::player) SeguirCollider();
}

float Rueda::Avance() {
  // The sign comes from the z velocity, so reversing gives negative metres.
  if (es_jugador_local)
    return std::copysign(info_coche_->GetVelocidad() * Time::delta(), info_coche_->GetVelocidadVectorial().z);
  const Vec3 desplazamiento = coche_->position() - std::exchange(ultimaPosicion_, coche_->position());
  return std::copysign(glm::length(desplazamiento), glm::dot(desplazamiento, coche_->forward()));
}

void Rueda::Rodar(float metros) {
  // Metres over radius are radians: 0.33 m on a radius of 0.33 m turns 57.3 degrees. Wrapping
  // keeps the float precise on a long drive.
  angulo_ = Repeat(angulo_ + metros / wheel_collider_rueda->radius * kRadToDeg, 360);
  for (Object* mesh : ruedas_rotacion_x) mesh->SetLocalRotation(AngleAxis(angulo_, kRight));
}

void Rueda::SeguirCollider() {
  const WheelCollider& collider = *wheel_collider_rueda;
  const float altura = object().parent()->ToLocalPoint(collider.wheel_pose().position).y;
  Vec3 posicion = posicionInicialLocal_;
  posicion.y = Lerp(posicion.y, altura, factorVisualSuspension);
  const Quat objetivo = collider.object().rotation() * AngleAxis(collider.steer_angle * factorVisualGiro, kUp);
  // Only the rotation is eased; the height follows at once, a rise of 4 cm showing as 2 at a
  // factor of 0.5.
  object().SetLocalPosition(posicion).SetRotation(Slerp(object().rotation(), objetivo, smooth * Time::delta()));
}

}  // namespace pelvanto
