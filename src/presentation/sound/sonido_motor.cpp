/*
 * Sounds one voice of the engine on the local player's car, starting it half a second after each
 * enabling and then setting its pitch from the revs.
 */
#include "presentation/sound/sonido_motor.hpp"

#include "driving/player/referencias_player.hpp"
#include "driving/player/rpm.hpp"
#include "platform/audio/audio_source.hpp"

namespace pelvanto {

void SonidoMotor::Iniciar() {
  referencias_ = object().GetInParents<ReferenciasPlayer>();
  audio_comp->volume = volumen;
}

void SonidoMotor::SetVolumenOriginalMotor(float v) { audio_comp->volume = v; }

void SonidoMotor::OnEnable() {
  constexpr float kRetardo = 0.5f;  // s
  Start(ActivarAudioMotor(kRetardo));
}

Routine SonidoMotor::ActivarAudioMotor(float t) {
  co_await Seconds(t);
  if (es_jugador_local) audio_comp->Play();
}

void SonidoMotor::OnFrame() {
  if (!es_jugador_local) return;
  // By default, 10000 revs give 0.3 + 0.5 = 0.8, and from 18000 on the pitch stays at 1.2.
  audio_comp->pitch = std::min(min_pitch + std::abs(referencias_->script_rpm_player->rpm / divisor_pitch), max_pitch);
}

}  // namespace pelvanto
