/*
 * Moves camera rigs after named points inside the player's car. The base class calls Vincular on
 * enabling, on start and when the local car is announced, so a binding has to bear being repeated.
 * The late frame then reads the bound point and places the rig.
 */
#include "presentation/cameras/seguidores.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "state/constantes.hpp"
#include "state/referencias.hpp"

namespace pelvanto {

void SeguidorCoche::OnEnable() {
  ReferenciasPlayer::OnJugadorLocalListo.Subscribe(this, [this](Object& coche) { Vincular(coche); });
  if (Referencias::player) Vincular(*Referencias::player);
}

void SeguidorCoche::OnDisable() { ReferenciasPlayer::OnJugadorLocalListo.Unsubscribe(this); }

void SeguidorCoche::OnStart() {
  if (Referencias::player) Vincular(*Referencias::player);
}

void CarSmoothFollow::Vincular(Object& player) {
  Object* punto = player.FindChild("ObjetivosCamaras/ObjetivoCamaraExterior");
  if (!punto) return Log::Error("CarSmoothFollow: No se encuentra ObjetivoCamaraExterior en el coche local.");
  objetivo_ = punto;
  // Starts from the car's heading with no leftover velocity, so the camera does not swing in from
  // an old position.
  object().SetRotation(punto->rotation());
  velocidad_rotacion_ = velocidad_distancia_ = 0;
  distancia_actual_ = distancia;
}

void CarSmoothFollow::OnLateFrame() {
  if (!objetivo_ || !Referencias::script_coche_player) return;
  const float dt = Time::delta();
  const Vec3 punto = objetivo_->position();

  const float altura_actual = Lerp(object().position().y, punto.y + altura, suavizado_altura * dt);
  const float angulo_actual = SmoothDampAngle(ToEuler(object().rotation()).y, ToEuler(objetivo_->rotation()).y,
                                              velocidad_rotacion_, suavizado_rotacion, dt);
  // At 50 m/s the wanted distance grows by 0.4 m, from 4.5 to 4.9.
  const float deseada = distancia + Referencias::script_coche_player->velocidad_rigidbody * multiplicador_distancia;
  const float suavizada = SmoothDamp(distancia_actual_, deseada, velocidad_distancia_, suavizado_distancia, dt);
  // A value that is not finite would spoil every later frame once stored, so the last good
  // distance stays and the velocity starts afresh.
  if (std::isfinite(suavizada)) {
    distancia_actual_ = suavizada;
  } else {
    velocidad_distancia_ = 0;
  }

  // Only the yaw is used, so the car's pitch and roll do not swing the camera; the height comes
  // from its own smoothing.
  const Vec3 detras = punto - FromEuler(0, angulo_actual, 0) * kForward * distancia_actual_;
  object().SetPosition({detras.x, altura_actual, detras.z}).LookAt(punto);
}

void CamaraCabina::Vincular(Object& player) {
  // Binding the same car again keeps the chosen point; a new car starts at point 0.
  if (player_actual_ == &player) return;
  for (std::size_t i = 0; i < array_objetivos_.size(); ++i) {
    array_objetivos_[i] = player.FindChild(fmt::format("ObjetivosCamaras/ObjetivoCamaraCabina_{}", i));
    if (!array_objetivos_[i])
      return Log::Warning("CAMARA CABINA - No se han encontrado los objetivos de cámara en el Player");
  }
  objetivo_actual_ = array_objetivos_[0];
  // Set only after all three points are found, so a failed first binding is tried again in
  // OnLateFrame.
  player_actual_ = player;
}

void CamaraCabina::CambiarPosicion(int n) {
  if (player_actual_ && IndiceValido(n, int(array_objetivos_.size()))) objetivo_actual_ = array_objetivos_[n];
}

void CamaraCabina::ModificarNear(float n) { camara->near_plane = n; }

void CamaraCabina::OnLateFrame() {
  if (!player_actual_ && Referencias::player) Vincular(*Referencias::player);
  if (objetivo_actual_) object().SetPose(objetivo_actual_->pose());
}

void CamaraRetrovisor::Vincular(Object& player) {
  objetivo_ = player.FindChild("ObjetivosCamaras/ObjetivoCamaraRetrovisor");
  if (!objetivo_) Log::Error("CamaraRetrovisor: No se encuentra ObjetivoCamaraRetrovisor en el coche local.");
  // Places the camera at once, without waiting for the next late frame.
  OnLateFrame();
}

void CamaraRetrovisor::OnLateFrame() {
  if (objetivo_) object().SetPose(objetivo_->pose());
}

}  // namespace pelvanto
