/*
 * Starts a computer car's engine on creation and bends its pitch each frame.
 */
#include "presentation/sound/sonido_motor_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"

namespace pelvanto {

void SonidoMotorIA::OnCreate() {
  audio_comp->volume = volumen;
  ActivarSonido();
}

void SonidoMotorIA::ActivarSonido() {
  if (!EstaReproduciendo()) audio_comp->Play();
}

void SonidoMotorIA::OnFrame() {
  // The factor turns m/s into cm/s: 90 m/s is 9000, or 0.45 above the minimum pitch by default.
  const float subida = std::abs(script_control_monoplaza_ia->velocidad_rigidbody * 100 / divisor_pitch);
  audio_comp->pitch = std::min(min_pitch + subida, max_pitch);
}

}  // namespace pelvanto
