#include "presentation/effects/rueda.hpp"

#include "driving/interfaz_informacion_coche.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace pelvanto {

// Not in Iniciar, since the wheels of a duel's opponent turn too.
void Rueda::OnStart() {
  coche = object().root();
  info_coche = coche->Get<InterfazInformacionCoche>();
  posicionInicialLocal = object().local_position();
  ultimaPosicion = coche->position();
}

void Rueda::OnFrame() {
  constexpr float kDistanciaGiro = 20;  // m
  if (info_coche->GetDistanciaAlPlayer() < kDistanciaGiro) Rodar(Avance());
  if (es_jugador_local && info_coche->GetTipoCoche() == TipoCoche::player) SeguirCollider();
}

float Rueda::Avance() {
  if (es_jugador_local)
    return std::copysign(info_coche->GetVelocidad() * Time::delta(), info_coche->GetVelocidadVectorial().z);
  const Vec3 desplazamiento = coche->position() - std::exchange(ultimaPosicion, coche->position());
  return std::copysign(glm::length(desplazamiento), glm::dot(desplazamiento, coche->forward()));
}

void Rueda::Rodar(float metros) {
  angulo_ = Repeat(angulo_ + metros / wheel_collider_rueda->radius * kRadToDeg, 360);
  for (Object* mesh : ruedas_rotacion_x) mesh->SetLocalRotation(AngleAxis(angulo_, kRight));
}

void Rueda::SeguirCollider() {
  const WheelCollider& collider = *wheel_collider_rueda;
  const float altura = object().parent()->ToLocalPoint(collider.wheel_pose().position).y;
  Vec3 posicion = posicionInicialLocal;
  posicion.y = Lerp(posicion.y, altura, factorVisualSuspension);
  const Quat objetivo = collider.object().rotation() * AngleAxis(collider.steer_angle * factorVisualGiro, kUp);
  object().SetLocalPosition(posicion).SetRotation(Slerp(object().rotation(), objetivo, smooth * Time::delta()));
}

}  // namespace pelvanto
