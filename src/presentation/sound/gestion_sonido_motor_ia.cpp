/*
 * Voices a whole field of cars with one audio source. Twice a second it looks for the nearest car,
 * and on each frame it eases pitch and volume towards that car's speed and distance. The easing
 * also hides the jump when the nearest car changes.
 */
#include "presentation/sound/gestion_sonido_motor_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "platform/audio/audio_source.hpp"
#include "race/grid/gestionador_parrilla.hpp"

namespace pelvanto {
namespace {

constexpr float kPeriodoBusqueda = 0.5f;  // s
constexpr float kAlcanceBusqueda = 5000;  // m
constexpr float kSuavizado = 2;           // A second.
constexpr float kTonoPorVelocidad = 15.0f / 700, kTonoMinimo = 0.4f, kTonoMaximo = 1.5f;
constexpr float kVolumenAUnMetro = 5, kVolumenInicial = 0.15f, kVolumenMaximo = 0.2f;

}  // namespace

void GestionSonidoMotorIA::OnStart() {
  // The array needs at least one slot. If the first is null the sound stays stopped, as OnFrame
  // then returns at once.
  script_coche_ia = script_gestionador_parrilla->array_scripts_control_monoplaza_ia[0];
  sonido_motor_ia->volume = kVolumenInicial;
  script_coche_ia ? sonido_motor_ia->Play() : sonido_motor_ia->Stop();
}

int GestionSonidoMotorIA::GetIndiceMonoplazaIAMasCercano() const {
  int mas_cercano = kNinguno;
  float menor = kAlcanceBusqueda;
  for (int i = 0; const ControlMonoplazaIA* coche : script_gestionador_parrilla->array_scripts_control_monoplaza_ia) {
    if (coche && coche->distancia_al_player < menor) {
      menor = coche->distancia_al_player;
      mas_cercano = i;
    }
    // Null slots are counted too, so that the index returned matches the array.
    ++i;
  }
  return mas_cercano;
}

void GestionSonidoMotorIA::OnFrame() {
  if (!script_coche_ia) return;
  if (tiempo_calculo_monoplaza_cercano.Esperar(kPeriodoBusqueda)) {
    const int indice = GetIndiceMonoplazaIAMasCercano();
    // With no car in range, the last one chosen is kept.
    if (indice != kNinguno) script_coche_ia = script_gestionador_parrilla->array_scripts_control_monoplaza_ia[indice];
  }
  AudioSource& sonido = *sonido_motor_ia;
  const float paso = kSuavizado * Time::delta();
  // A speed of 70 m/s asks for a pitch of 1.5, the ceiling; below about 19 m/s the floor of 0.4
  // holds.
  const float tono = std::abs(script_coche_ia->velocidad_rigidbody) * kTonoPorVelocidad;
  // At 50 m this gives 0.1, and from 25 m inwards the cap of 0.2 applies. The floor of 1 m avoids
  // dividing by zero.
  const float volumen = kVolumenAUnMetro / std::max(script_coche_ia->distancia_al_player, 1.0f);
  sonido.pitch = std::clamp(Lerp(sonido.pitch, tono, paso), kTonoMinimo, kTonoMaximo);
  sonido.volume = std::min(Lerp(sonido.volume, volumen, paso), kVolumenMaximo);
}

}  // namespace pelvanto
