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
  objetivo = punto;
  object().SetRotation(punto->rotation());
  velocidad_rotacion = velocidad_distancia = 0;
  distancia_actual = distancia;
}

void CarSmoothFollow::OnLateFrame() {
  if (!objetivo || !Referencias::script_coche_player) return;
  const float dt = Time::delta();
  const Vec3 punto = objetivo->position();

  const float altura_actual = Lerp(object().position().y, punto.y + altura, suavizado_altura * dt);
  const float angulo_actual = SmoothDampAngle(ToEuler(object().rotation()).y, ToEuler(objetivo->rotation()).y,
                                              velocidad_rotacion, suavizado_rotacion, dt);
  const float deseada = distancia + Referencias::script_coche_player->velocidad_rigidbody * multiplicador_distancia;
  const float suavizada = SmoothDamp(distancia_actual, deseada, velocidad_distancia, suavizado_distancia, dt);
  if (std::isfinite(suavizada)) {
    distancia_actual = suavizada;
  } else {
    velocidad_distancia = 0;
  }

  const Vec3 detras = punto - FromEuler(0, angulo_actual, 0) * kForward * distancia_actual;
  object().SetPosition({detras.x, altura_actual, detras.z}).LookAt(punto);
}

void CamaraCabina::Vincular(Object& player) {
  if (player_actual == &player) return;
  for (std::size_t i = 0; i < array_objetivos.size(); ++i) {
    array_objetivos[i] = player.FindChild(fmt::format("ObjetivosCamaras/ObjetivoCamaraCabina_{}", i));
    if (!array_objetivos[i])
      return Log::Warning("CAMARA CABINA - No se han encontrado los objetivos de cámara en el Player");
  }
  objetivo_actual = array_objetivos[0];
  player_actual = player;
}

void CamaraCabina::CambiarPosicion(int n) {
  if (player_actual && IndiceValido(n, int(array_objetivos.size()))) objetivo_actual = array_objetivos[n];
}

void CamaraCabina::ModificarNear(float n) { camara->near_plane = n; }

void CamaraCabina::OnLateFrame() {
  if (!player_actual && Referencias::player) Vincular(*Referencias::player);
  if (objetivo_actual) object().SetPose(objetivo_actual->pose());
}

void CamaraRetrovisor::Vincular(Object& player) {
  objetivo = player.FindChild("ObjetivosCamaras/ObjetivoCamaraRetrovisor");
  if (!objetivo) Log::Error("CamaraRetrovisor: No se encuentra ObjetivoCamaraRetrovisor en el coche local.");
  OnLateFrame();
}

void CamaraRetrovisor::OnLateFrame() {
  if (objetivo) object().SetPose(objetivo->pose());
}

}  // namespace pelvanto
