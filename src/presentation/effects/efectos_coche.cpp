/*
 * Drives the spray, exhaust flame, skid sound and kerb sound of the local player's car from its
 * speed, the surface and the wetness of the track. Iniciar turns the spray off and sets the
 * volumes; OnFrame then decides each effect anew. The sounds are muted and unmuted, not started
 * and stopped.
 */
#include "presentation/effects/efectos_coche.hpp"

#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/particle_system.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr float kDuracionFuego = 0.3f;  // s
constexpr float kAguaEstela = 10;       // %
constexpr float kVolumenDerrape = 0.6f, kVolumenPianos = 1;

// m/s
constexpr float kVelocidadEstela = 10;
constexpr float kVelocidadPianos = 30;
constexpr float kVelocidadTonoPianos = 100;

}  // namespace

bool HayAguaParaEstela() { return VariablesGlobales::porcentaje_pista_mojada > kAguaEstela; }

void EfectosCoche::Iniciar() {
  ComponenteCabina::Iniciar();
  estela_agua->object().SetActive(false);
  ActivarEstelaAguaRuedas(false);
  sound_derrape->volume = kVolumenDerrape;
  sound_pianos->volume = kVolumenPianos;
}

void EfectosCoche::OnFrame() {
  if (!es_jugador_local) return;
  // The wait is polled only while the flame is lit, and relighting a burning flame does not touch
  // it.
  if (fuego_escape->active_self() && DesactivarFuegoEscape()) fuego_escape->SetActive(false);

  const bool estela = HayAguaParaEstela() && coche().velocidad_rigidbody > kVelocidadEstela;
  // The main emitter's state stands for the wheels' too, so the two must be switched together, as
  // Iniciar does.
  if (estela != estela_agua->object().active_self()) {
    estela_agua->object().SetActive(estela);
    ActivarEstelaAguaRuedas(estela);
  }
  estela_agua->start_speed = coche().velocidad_rigidbody;

  EfectosParticulasDerrape();
  EfectoSonidoPianos();
}

bool EfectosCoche::DesactivarFuegoEscape() { return tiempo_desactivar_fuego_escape_.Esperar(kDuracionFuego); }

void EfectosCoche::ActivarEstelaAguaRuedas(bool estado) {
  for (Object* estela : objetos_estela_agua_ruedas) estela->SetActive(estado);
}

void EfectosCoche::EfectosParticulasDerrape() {
  const DetectorSuperficie& suelo = *referencias_->script_detector_superficie_player;
  // The rear wheel that slides more, to either side, decides: slips of -0.4 and 0.1 give 0.4.
  const float deslizamiento = std::max(std::abs(suelo.GetWheelHitTraseroDerecho().sideways_slip),
                                       std::abs(suelo.GetWheelHitTraseroIzquierdo().sideways_slip));
  const bool derrapando = suelo.sobre_suelo && suelo.superficie == TipoSuperficie::Asfalto &&
                          deslizamiento >= referencias_->script_adherencia_player->sideways_slip_minimo_derrape;
  // A fatal crash silences the skid even while the car still slides.
  sound_derrape->mute = !derrapando || VariablesGlobales::impacto_mortal;
}

void EfectosCoche::EfectoSonidoPianos() {
  const float velocidad = coche().velocidad_rigidbody;
  sound_pianos->mute =
      velocidad <= kVelocidadPianos || !referencias_->script_detector_superficie_player->GetRuedasSobrePianos();
  // 60 m/s gives 0.6. The sound is heard only above 30 m/s, so the lower limit holds from there to
  // 50, and the upper one from 150.
  if (!sound_pianos->mute) sound_pianos->pitch = std::clamp(velocidad / kVelocidadTonoPianos, 0.5f, 1.5f);
}

}  // namespace pelvanto
