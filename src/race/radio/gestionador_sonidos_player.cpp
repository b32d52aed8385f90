/*
 * Fades the player's engines down for the radio and back up, one step a frame, with a new fade
 * replacing the one under way.
 */
#include "race/radio/gestionador_sonidos_player.hpp"

#include "platform/core/time.hpp"
#include "presentation/sound/sonido_motor.hpp"

namespace pelvanto {

void GestionadorSonidosPlayer::BajarSonidoMotor(bool b) {
  Stop(transicion_);
  transicion_ = Start(TransicionVolumenMotor(b, b ? tiempo_bajada : tiempo_subida));
}

Routine GestionadorSonidosPlayer::TransicionVolumenMotor(bool bajar, float duracion) {
  // Starting from the present level avoids a jump when a fade is cut short. Halfway from 1 to 0.2
  // the level is 0.6; a duration of zero gets there in one step.
  const float inicial = nivel_;
  for (float transcurrido = Time::real_delta();; transcurrido += Time::real_delta()) {
    const float avance = duracion > 0 ? transcurrido / duracion : 1;
    nivel_ = Lerp(inicial, bajar ? porcentaje_volumen_radio : 1, avance);
    for (SonidoMotor* motor : audios_motor_player)
      motor->SetVolumenOriginalMotor(motor->GetVolumenOriginalMotor() * nivel_);
    if (avance >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace pelvanto
