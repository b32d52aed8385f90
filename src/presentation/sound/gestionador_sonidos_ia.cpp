/*
 * Starts and stops each computer car's engine by comparing its distance from the player with a
 * range that grows with its speed. The list of engines is built once at the start, by tag.
 */
#include "presentation/sound/gestionador_sonidos_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "platform/scene/world.hpp"
#include "presentation/sound/sonido_motor_ia.hpp"
#include "state/referencias.hpp"

namespace pelvanto {

void GestionadorSonidosIA::OnStart() {
  const bool sin_motores = Referencias::nivel_grafico_guardado == 0;
  for (const Object* objeto : world().FindAllWithTag(kTagSonidoMotorIA)) {
    SonidoMotorIA& sonido = *array_scripts_sonidos_ia_.emplace_back(objeto->Get<SonidoMotorIA>());
    sonido.PararSonido();
    if (sin_motores) sonido.DesactivarAudioSource();
  }
  // At the lowest graphics level the sources are off too, and disabling this component keeps
  // OnFrame from starting them again.
  if (sin_motores) SetEnabled(false);
}

float GestionadorSonidosIA::DistanciaAudible(float velocidad) const {
  // With the defaults, 45 m/s is half the top speed; squared that is 0.25, so the range is 20 +
  // 0.25 * 30 = 27.5 m.
  return Lerp(distancia_minima, distancia_maxima, std::pow(Clamp01(velocidad / velocidad_maxima), exponente_distancia));
}

void GestionadorSonidosIA::OnFrame() {
  for (SonidoMotorIA* sonido : array_scripts_sonidos_ia_) {
    const ControlMonoplazaIA& coche = *sonido->script_control_monoplaza_ia;
    const float audible = DistanciaAudible(coche.velocidad_rigidbody);
    sonido->audio_comp->max_distance = audible;  // So that it has faded away by the time it is stopped.
    // ActivarSonido leaves a playing source alone, so calling it each frame does not restart the
    // engine.
    coche.distancia_al_player > audible ? sonido->PararSonido() : sonido->ActivarSonido();
  }
}

}  // namespace pelvanto
